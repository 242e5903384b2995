-- Adjustments from the document: the rate differential of its entry items with an adjustment
-- code (the item's, else the category's), in VL_ICMS or VL_OUTROS as the company counts it; the
-- FUNDERSUL of its exit items; and, when the period asks for it, the presumed credits of its
-- entries and exits. Identical lines once.
select 'C197' reg,
       substr(coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10) cod_aj,
       ' ' descr_compl_aj,
       coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)) cod_item,
       replace(to_char(trunc(coalesce(e.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(coalesce(e.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       case when emp.cons_dif_aliquota_c197 = 'I'
            then replace(to_char(trunc(coalesce(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
            else '0,00' end vl_icms,
       case when emp.cons_dif_aliquota_c197 = 'O'
            then replace(to_char(trunc(coalesce(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
            else '0,00' end vl_outros
  from tresk_fis.v_nota_entrada_icms e
  join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
  left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.categoria
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and emp.gerar_registro_c197 = 1
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.diferencial_aliquota_icms > 0
   and coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota) is not null
union
select 'C197', 'MS70000002', ' ', coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)),
       '0,00', '0,00',
       replace(to_char(trunc(coalesce(s.valor_fundersul, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from tresk_fis.v_nota_saida_icms s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.categoria
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and s.valor_fundersul > 0
   and s.data_emissao >= date '2019-03-01'
union
select 'C197', substr(coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10),
       'CRÉDITO PRESUMIDO', null,
       replace(to_char(trunc(coalesce(e.base_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(e.aliquota_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(e.valor_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from tresk_fis.v_nota_entrada_icms e
  left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.categoria
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and cast(:GERA_CREDITO_PRESUMIDO_C197 as integer) = 1
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.aliquota_credito_presumido > 0
   and e.valor_credito_presumido > 0
   and coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota) is not null
union
select 'C197', substr(s.cod_ajuste_credito_presumido, 1, 10), 'CRÉDITO PRESUMIDO', null,
       replace(to_char(trunc(coalesce(s.base_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(s.aliquota_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(s.valor_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from tresk_fis.v_nota_saida_icms s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.categoria
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and cast(:GERA_CREDITO_PRESUMIDO_C197 as integer) = 1
   and s.aliquota_credito_presumido > 0
   and s.valor_credito_presumido > 0
   and s.data_emissao >= date '2019-03-01'
