-- Analytic lines of a transport document in use. The CST keeps only its tax situation; the masks
-- are wide enough for any total.
with itens as (
  select v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_reducao_base_calculo
    from tresk_fis.v_nota_saida_icms v
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
  union all
  select v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_reducao_base_calculo
    from tresk_fis.v_nota_entrada_icms v
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
),
linhas as (
  select '0' || substr(lpad(coalesce(cast(trunc(i.cst_icms) as text), '040'), 3, '0'), 2, 2) cst,
         coalesce(to_char(trunc(i.cfop), 'FM9999'), ' ') cfop,
         replace(to_char(round(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliquota,
         i.valor_contabil, i.base_calculo_icms, i.valor_icms, i.valor_reducao_base_calculo
    from itens i
)
select 'D190' reg,
       l.cst cst_icms,
       l.cfop,
       l.aliquota aliq_icms,
       replace(to_char(round(sum(coalesce(l.valor_contabil, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(round(sum(case when l.cst in ('040', '090') then 0 else coalesce(l.base_calculo_icms, 0) end), 2),
                       'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(round(sum(coalesce(l.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(round(sum(coalesce(l.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       ' ' cod_obs
  from linhas l
 group by l.cst, l.cfop, l.aliquota
 order by l.cst, l.cfop, l.aliquota
