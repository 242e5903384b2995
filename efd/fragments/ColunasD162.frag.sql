-- The fields of a goods document carried.
select distinct 'D162' reg,
       c.modelo cod_mod,
       c.serie ser,
       c.documento num_doc,
       to_char(c.data_emissao, 'ddmmyyyy') dt_doc,
       replace(to_char(trunc(c.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(c.total_produtos, 2), 'FM9999999999999990.00'), '.', ',') vl_merc,
       cast(trunc(c.quantidade_volumes) as text) qtd_vol,
       replace(to_char(trunc(c.peso_bruto, 2), 'FM9999999999999990.00'), '.', ',') peso_brt,
       replace(to_char(trunc(c.peso_liquido, 2), 'FM9999999999999990.00'), '.', ',') peso_liq,
       c.sequencial_nota,
       c.id_nota_fiscal
  from tresk_fis.v_nota_saida_icms v
