-- The first fields of a coupon item.
select 'C470' reg,
       v.codigo_produto cod_item,
       replace(to_char(trunc(v.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       '000' qtd_canc,
       trim(v.unidade_medida) unid,
       replace(to_char(round(v.valor_contabil, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       trim(to_char(v.cst_icms, '000')) cst_icms,
