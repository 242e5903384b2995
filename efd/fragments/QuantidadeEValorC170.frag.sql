-- C170: the item's quantity, unit and value.
       replace(cast(round(i.quantidade, 5) as text), '.', ',') qtd,
       coalesce(trim(i.unidade_medida), ' ') unid,
       replace(cast(trunc(i.valor_item, 2) as text), '.', ',') vl_item,
