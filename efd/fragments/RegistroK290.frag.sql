-- Joint production documents: the production of the read companies' joint orders (lots,
-- product ledger and slaughter), grouped as the own production documents but without the
-- product; start dates stay as they are.
with fontes as (
--#include FontesProducaoK
                                     0) f
   where f.producao_conjunta = 1
     and f.fonte <> 4
     and coalesce(f.tipo_processo, ' ') <> 'B'
),
documentos as (
  select f.tipo_processo, f.ordem_custo, f.agrupamento,
/*CRITERIO-A(I)*/
         min(f.data_programacao) inicio, max(f.data_fim) fim
/*CRITERIO-A(F)*/
/*CRITERIO-C(I)*/
         f.data_programacao inicio, f.data_fim fim
/*CRITERIO-C(F)*/
    from fontes f
   group by f.tipo_processo, f.ordem_custo, f.agrupamento
--#include AgrupamentoDocumentoK
)
select * from (
  select 'K290' reg,
         to_char(d.inicio, 'ddmmyyyy') dt_ini_op,
         coalesce(to_char(case when d.fim > cast(:data_final as date) then null else d.fim end, 'ddmmyyyy'), ' ') dt_fin_op,
         cast(d.ordem_custo as text) || '-' || d.agrupamento cod_doc_op,
         d.agrupamento,
         d.inicio dt_inicio,
         case when d.fim > cast(:data_final as date) then null else d.fim end dt_final
    from documentos d
) k
order by cod_doc_op collate "C", dt_ini_op collate "C"
