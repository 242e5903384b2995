-- Analytic lines of a communication service document in use.
with itens as (
  select v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.base_calculo_icms_st, v.valor_icms_st, v.valor_reducao_base_calculo
    from pg_temp.efd_nota_entrada v
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.situacao_nfe not in ('C', 'G')
  union all
  select v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.base_calculo_icms_st, v.valor_icms_st, v.valor_reducao_base_calculo
    from pg_temp.efd_nota_saida v
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.situacao_nfe not in ('C', 'G')
)
select 'D590' reg,
       trim(to_char(trunc(i.cst_icms), '000')) cst_icms,
       trim(to_char(i.cfop, '0000')) cfop,
       replace(to_char(trunc(trunc(i.aliquota_icms, 2), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_contabil, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(sum(coalesce(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(trunc(sum(coalesce(i.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       ' ' cod_obs
  from itens i
 group by trunc(i.cst_icms), i.cfop, trunc(i.aliquota_icms, 2)
 order by trunc(i.cst_icms), i.cfop, trunc(i.aliquota_icms, 2)
