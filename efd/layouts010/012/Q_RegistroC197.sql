-- Adjustments from the document: the rate differential of its entry items (the category's
-- adjustment code).
select 'C197' reg,
       substr(e.codigo_ajuste_dif_aliquota, 1, 10) cod_aj,
       ' ' descr_compl_aj,
       coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)) cod_item,
       replace(to_char(trunc(coalesce(e.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(coalesce(e.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(coalesce(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       '0,00' vl_outros
  from tresk_fis.v_nota_entrada_icms e
  join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and emp.gerar_registro_c197 = 1
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.diferencial_aliquota_icms > 0
