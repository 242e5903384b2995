-- Analytic lines of a transport document in use. The CST keeps only its tax situation.
with itens as (
  select v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_reducao_base_calculo
--#include NotasSaidaD190
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
  union all
  select v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_reducao_base_calculo
--#include NotasEntradaD190
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
),
linhas as (
  select '0' || substr(lpad(coalesce(cast(trunc(i.cst_icms) as text), '040'), 3, '0'), 2, 2) cst,
         coalesce(to_char(trunc(i.cfop), 'FM9999'), ' ') cfop,
--#include AliquotaD190
         i.valor_contabil, i.base_calculo_icms, i.valor_icms, i.valor_reducao_base_calculo
    from itens i
)
select 'D190' reg,
       l.cst cst_icms,
       l.cfop,
       l.aliquota aliq_icms,
--#include TotaisD190
       ' ' cod_obs
  from linhas l
 group by l.cst, l.cfop, l.aliquota
 order by l.cst, l.cfop, l.aliquota
