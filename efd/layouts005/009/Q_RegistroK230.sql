-- Production orders of the period, one line per order number and item.
select /*PRG# 8819*/ k.reg,
       to_char(min(k.dt_ini_op), 'ddmmyyyy') dt_ini_op,
       to_char(max(k.dt_fin_op), 'ddmmyyyy') dt_fin_op,
       left(k.nro_op, 30) cod_doc_op,
       left(k.cod_item, 60) cod_item,
       replace(to_char(round(sum(k.qtde), 3), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       k.codigo_produto,
       sum(k.qtde) qtde
  from pkg_bloco_k.ppl_k230(cast(:data_inicial as date), cast(:data_final as date), cast(:codigo_empresa as numeric)) k
 group by k.reg, left(k.nro_op, 30), k.cod_item, k.codigo_produto
 order by left(k.nro_op, 30), left(k.cod_item, 60)
