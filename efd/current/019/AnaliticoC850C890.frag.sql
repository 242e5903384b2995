-- The analytic fields of the coupons per CST, CFOP and rate.
       trim(to_char(v.cst_icms, '000')) cst_icms,
       trim(to_char(v.cfop, '0000')) cfop,
       replace(to_char(trunc(coalesce(v.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(sum(round(v.valor_contabil, 2)), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(v.base_calculo_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(v.valor_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  from pg_temp.efd_nota_saida v
