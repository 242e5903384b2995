-- Analytic lines of a coupon in use.
select 'C850' reg,
       trim(to_char(v.cst_icms, '000')) cst_icms,
       trim(to_char(v.cfop, '0000')) cfop,
       replace(to_char(trunc(coalesce(v.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(sum(round(v.valor_contabil, 2)), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(v.base_calculo_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(v.valor_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  from pg_temp.efd_nota_saida v
 where v.id_nota_fiscal = :ID_NOTA_FISCAL
   and v.registro_efd = 'C800'
   and v.cod_sit not in ('02', '03')
 group by v.cst_icms, v.cfop, v.aliquota_icms
 order by v.cst_icms, v.cfop, v.aliquota_icms
