-- Analytic lines of a utility bill, every situation.
with linhas as (
  select trunc(v.cst_icms) cst, v.cfop, trunc(v.aliquota_icms, 2) aliquota,
         sum(round(v.total_item, 2)) vl_opr, sum(v.base_calculo_icms) vl_bc_icms, sum(v.valor_icms) vl_icms,
         sum(v.base_calculo_icms_st) vl_bc_icms_st, sum(v.valor_icms_st) vl_icms_st,
         sum(coalesce(v.valor_reducao_base_calculo, 0)) vl_red_bc
    from pg_temp.efd_nota_entrada v
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
   group by trunc(v.cst_icms), v.cfop, trunc(v.aliquota_icms, 2)
  union
  select trunc(v.cst_icms), v.cfop, trunc(v.aliquota_icms, 2),
         sum(round(v.total_item, 2)), sum(v.base_calculo_icms), sum(v.valor_icms),
         sum(v.base_calculo_icms_st), sum(v.valor_icms_st),
         sum(coalesce(v.valor_reducao_base_calculo, 0))
    from pg_temp.efd_nota_saida v
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
   group by trunc(v.cst_icms), v.cfop, trunc(v.aliquota_icms, 2)
)
select 'C590' reg,
       trim(to_char(l.cst, '000')) cst_icms,
       trim(to_char(l.cfop, '0000')) cfop,
--#include ValoresAnaliticos590
       replace(to_char(round(l.vl_red_bc, 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       ' ' cod_obs
  from linhas l
 order by l.cst, l.cfop, l.aliquota
