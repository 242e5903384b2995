-- IPI per CFOP and CST of the period's documents that are not cancelled: each document's total
-- counted once per CFOP and CST it has IPI items of; plain numbers.
with i as (
  select n.id_nota_fiscal, i.codigo_natureza_operacao cfop, i.cst_ipi, n.valor_total, i.base_calculo_ipi, i.valor_ipi
--#include EntradasComIpi
  union all
  select n.id_nota_fiscal, i.codigo_natureza_operacao, i.cst_ipi, n.valor_total, i.base_calculo_ipi, i.valor_ipi
--#include SaidasComIpi
),
por_documento as (
  select trim(to_char(trunc(i.cfop), '0000')) cfop, trim(to_char(i.cst_ipi, '00')) cst_ipi,
         trunc(coalesce(i.valor_total, 0), 2) vl_cont,
         trunc(sum(coalesce(i.base_calculo_ipi, 0)), 2) vl_bc, trunc(sum(coalesce(i.valor_ipi, 0)), 2) vl_ipi
    from i
   group by i.id_nota_fiscal, trim(to_char(trunc(i.cfop), '0000')), trim(to_char(i.cst_ipi, '00')), i.valor_total
)
select /*PRG# 8819*/ 'E510' reg, d.cfop, d.cst_ipi,
       sum(d.vl_cont) vl_cont_ipi, sum(d.vl_bc) vl_bc_ipi, sum(d.vl_ipi) vl_ipi
  from por_documento d
 group by d.cfop, d.cst_ipi
 order by d.cfop, d.cst_ipi
