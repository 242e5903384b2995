-- Analytic lines of a utility bill, every situation: entries, then exits.
select 'C590' reg,
       trim(to_char(l.cst, '000')) cst_icms,
       trim(to_char(trunc(l.cfop), '0000')) cfop,
       replace(to_char(trunc(l.aliquota, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(l.vl_opr, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(l.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(l.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(l.vl_bc_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(l.vl_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(round(l.vl_red_bc, 2), 'FM9999999999999990.00'), '.', ',') vl_red_icms,
       ' ' cod_obs
  from (select 0 ordem, trunc(v.cst_icms) cst, trim(to_char(trunc(v.cfop), '0000')) cfop4, min(v.cfop) cfop,
               trunc(v.aliquota_icms, 2) aliquota,
               sum(round(v.total_item, 2)) vl_opr, sum(v.base_calculo_icms) vl_bc_icms, sum(v.valor_icms) vl_icms,
               sum(v.base_calculo_icms_st) vl_bc_icms_st, sum(v.valor_icms_st) vl_icms_st,
               sum(coalesce(v.valor_reducao_base_calculo, 0)) vl_red_bc
          from tresk_fis.v_nota_entrada_icms v
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
         group by v.cst_icms, trim(to_char(trunc(v.cfop), '0000')), trunc(v.aliquota_icms, 2)
        union all
        select 1, trunc(v.cst_icms), trim(to_char(trunc(v.cfop), '0000')), min(v.cfop), trunc(v.aliquota_icms, 2),
               sum(round(v.total_item, 2)), sum(v.base_calculo_icms), sum(v.valor_icms),
               sum(v.base_calculo_icms_st), sum(v.valor_icms_st),
               sum(coalesce(v.valor_reducao_base_calculo, 0))
          from tresk_fis.v_nota_saida_icms v
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
         group by v.cst_icms, trim(to_char(trunc(v.cfop), '0000')), trunc(v.aliquota_icms, 2)) l
 order by l.ordem, l.cst, l.cfop4, l.aliquota
