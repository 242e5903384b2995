-- The fields of an item of a transport document.
-- Items of an issued transport bill of model 07.
select 'D110' reg,
       cast(row_number() over (order by v.numero_item, v.id_item_nota) as text) num_item,
       v.codigo_produto cod_item,
       replace(to_char(trunc(coalesce(v.valor_contabil, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       '0' vl_outr,
       v.id_item_nota
