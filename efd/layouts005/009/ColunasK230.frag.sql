-- A production order line: its earliest start, latest end, order number and item.
select /*PRG# 8819*/ k.reg,
       to_char(min(k.dt_ini_op), 'ddmmyyyy') dt_ini_op,
       to_char(max(k.dt_fin_op), 'ddmmyyyy') dt_fin_op,
       left(k.nro_op, 30) cod_doc_op,
       left(k.cod_item, 60) cod_item,
       replace(to_char(round(sum(k.qtde), 3), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       k.codigo_produto,
       sum(k.qtde) qtde
