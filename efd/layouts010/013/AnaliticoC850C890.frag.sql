-- The analytic fields of the coupons per CST, CFOP and rate.
       trim(to_char(v.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(v.cfop), '0000')) cfop,
       replace(to_char(trunc(coalesce(v.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(coalesce(v.valor_contabil, 0), 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(v.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  from tresk_fis.v_nota_saida_icms v
