-- IPI per CFOP and IPI situation of the company's C100 documents. Within each direction the
-- items are grouped by CFOP, situation and the document total, which counts once per group;
-- the groups of both directions are then added per CFOP and situation.
with grupos as (
  select trunc(v.cfop) cfop, v.cst_ipi, v.valor_total vl_cont,
         trunc(sum(v.base_calculo_ipi), 2) vl_bc,
         trunc(sum(v.vlr_ipi_item), 2) vl_ipi
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresasApuradas
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.vlr_ipi_item > 0
     and v.aliquota_ipi > 0
     and v.situacao_nfe not in ('C', 'G')
     and v.registro_efd = 'C100'
   group by trunc(v.cfop), v.cst_ipi, v.valor_total
  union all
  select trunc(v.cfop), v.cst_ipi, v.valor_total,
         trunc(sum(v.base_calculo_ipi), 2),
         trunc(sum(v.vlr_ipi_item), 2)
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresasApuradas
     and v.data_emissao between :data_inicial and :data_final
     and v.vlr_ipi_item > 0
     and v.aliquota_ipi > 0
     and v.situacao_nfe not in ('C', 'G')
     and v.registro_efd = 'C100'
   group by trunc(v.cfop), v.cst_ipi, v.valor_total
)
select /*PRG# 8819*/ 'E510' reg,
       lpad(cast(cast(g.cfop as bigint) as text), 4, '0') cfop,
       lpad(cast(g.cst_ipi as text), 2, '0') cst_ipi,
       sum(trunc(coalesce(g.vl_cont, 0), 2)) vl_cont_ipi,
       sum(g.vl_bc) vl_bc_ipi,
       sum(g.vl_ipi) vl_ipi
  from grupos g
 group by g.cfop, g.cst_ipi
 order by g.cfop, g.cst_ipi
