-- The inventory at the base date: from stock (every warehouse of the company; a material with a
-- main product gives a "P" and an "M" row) or, with ultimo_processamento "S", the saved list.
--#include GruposDoInventario
select /*PRG# 8424*/ 'H010' reg,
       g.cod_item, g.descricao, g.unid,
       replace(to_char(trunc(g.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       replace(to_char(trunc(g.vl_unit, 6), 'FM9999999999999990.000000'), '.', ',') vl_unit,
       replace(to_char(trunc(g.valor_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       '0' ind_prop, '246' cod_cta,
       g.valor_item, g.quantidade,
       replace(to_char(trunc(sum(g.valor_item) over (), 2), 'FM9999999999999990.00'), '.', ',') vl_inv,
       to_char(cast(:data_final as date), 'DDMMYYYY') dt_inv,
       sum(g.valor_item) over () valor_total,
       cast(:seleciona as integer) seleciona
  from grupos g
 order by g.cod_item collate "C"
