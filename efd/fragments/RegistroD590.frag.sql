-- Analytic lines of a communication document in use: entries, then exits.
select 'D590' reg,
       trim(to_char(trunc(l.cst_icms), '000')) cst_icms,
       l.cfop,
--#include ValoresAnaliticos590
       replace(to_char(trunc(l.vl_red_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_red_icms,
       ' ' cod_obs
  from (select 0 ordem, v.cst_icms, trim(to_char(trunc(v.cfop), '0000')) cfop, trunc(v.aliquota_icms, 2) aliquota,
               sum(coalesce(v.valor_contabil, 0)) vl_opr, sum(coalesce(v.base_calculo_icms, 0)) vl_bc_icms,
               sum(coalesce(v.valor_icms, 0)) vl_icms, sum(coalesce(v.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(coalesce(v.valor_icms_st, 0)) vl_icms_st, sum(coalesce(v.valor_reducao_base_calculo, 0)) vl_red_icms
          from tresk_fis.v_nota_entrada_icms v
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
         group by v.cst_icms, trim(to_char(trunc(v.cfop), '0000')), trunc(v.aliquota_icms, 2)
        union all
        select 1, v.cst_icms, trim(to_char(trunc(v.cfop), '0000')), trunc(v.aliquota_icms, 2),
               sum(coalesce(v.valor_contabil, 0)), sum(coalesce(v.base_calculo_icms, 0)),
               sum(coalesce(v.valor_icms, 0)), sum(coalesce(v.base_calculo_icms_st, 0)),
               sum(coalesce(v.valor_icms_st, 0)), sum(coalesce(v.valor_reducao_base_calculo, 0))
          from tresk_fis.v_nota_saida_icms v
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
         group by v.cst_icms, trim(to_char(trunc(v.cfop), '0000')), trunc(v.aliquota_icms, 2)) l
 order by l.ordem, l.cst_icms, l.cfop, l.aliquota
