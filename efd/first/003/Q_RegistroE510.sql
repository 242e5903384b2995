-- IPI items of the period: entries first, then exits; per CFOP, CST and document total.
with i as (
  select 0 parte, i.codigo_natureza_operacao cfop, i.cst_ipi, coalesce(n.valor_total, 0) vl_cont,
         i.base_calculo_ipi, i.valor_ipi
--#include EntradasComIpi
  union all
  select 1, i.codigo_natureza_operacao, i.cst_ipi, coalesce(n.valor_total, 0), i.base_calculo_ipi, i.valor_ipi
--#include SaidasComIpi
)
select /*PRG# 8424*/ 'E510' reg,
       to_char(trunc(cfop), 'FM0000') cfop,
       lpad(cast(cst_ipi as text), 2, '0') cst_ipi,
       replace(to_char(trunc(vl_cont, 2), 'FM9999999999999990.00'), '.', ',') vl_cont_ipi,
       replace(to_char(trunc(coalesce(sum(base_calculo_ipi), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_ipi,
       replace(to_char(trunc(sum(valor_ipi), 2), 'FM9999999999999990.00'), '.', ',') vl_ipi
  from i
 group by parte, cfop, cst_ipi, vl_cont
 order by parte, cfop, cst_ipi, vl_cont
