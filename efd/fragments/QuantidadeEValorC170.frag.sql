-- C170: the item's quantity, unit and value.
       replace(to_char(i.quantidade, 'FM9999999999999990.00000'), '.', ',') qtd,
       coalesce(trim(i.unidade_medida), ' ') unid,
       replace(cast(trunc(i.valor_item, 2) as text), '.', ',') vl_item,
