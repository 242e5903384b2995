-- IPI per CFOP and CST of the C100 documents of the company group. Within a document the items
-- of one CFOP and CST share the document's total, which counts once; the groups of entries and
-- exits are then added up per CFOP and CST.
with grupo as (
--#include EmpresasDoGrupo
),
documentos as (
  select v.id_nota_fiscal, trunc(v.cfop) cfop, v.cst_ipi,
         trunc(v.valor_total, 2) vl_cont,
         trunc(sum(v.base_calculo_ipi), 2) vl_bc,
         trunc(sum(v.vlr_ipi_item), 2) vl_ipi
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.vlr_ipi_item > 0
     and v.aliquota_ipi > 0
     and v.situacao_nfe not in ('C', 'G')
     and v.registro_efd = 'C100'
   group by v.id_nota_fiscal, trunc(v.cfop), v.cst_ipi, trunc(v.valor_total, 2)
  union all
  select v.id_nota_fiscal, trunc(v.cfop), v.cst_ipi,
         trunc(v.valor_total, 2),
         trunc(sum(v.base_calculo_ipi), 2),
         trunc(sum(v.vlr_ipi_item), 2)
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.vlr_ipi_item > 0
     and v.aliquota_ipi > 0
     and v.situacao_nfe not in ('C', 'G')
     and v.registro_efd = 'C100'
   group by v.id_nota_fiscal, trunc(v.cfop), v.cst_ipi, trunc(v.valor_total, 2)
)
select 'E510' reg,
       cast(d.cfop as text) cfop,
       lpad(cast(d.cst_ipi as text), 2, '0') cst_ipi,
       sum(coalesce(d.vl_cont, 0)) vl_cont_ipi,
       sum(coalesce(d.vl_bc, 0)) vl_bc_ipi,
       sum(d.vl_ipi) vl_ipi
  from documentos d
 group by d.cfop, d.cst_ipi
 order by d.cfop, d.cst_ipi
