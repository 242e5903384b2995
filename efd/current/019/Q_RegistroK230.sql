-- Own production documents of the window: the production of the read companies' orders that
-- are not joint, on lines that do not produce through other parties, grouped into documents
-- by AGRUPAMENTO (0 the month, 1 the day, 2 the order of the start date). With one document a
-- month (sections A, B, E, F) a document spans its orders' earliest start to latest end;
-- otherwise (sections C, D, G to J) the dates join the grouping. Leftovers count against the
-- production of their own document.
with fontes as (
--#include FontesProducaoK
                                     0) f
--#include ProducaoPropriaK230
),
--#include SobrasK230
documentos as (
  select f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento,
--#include PeriodoDocumentoK
--#include QuantidadesK230
   group by f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento
--#include AgrupamentoDocumentoK
),
datas as (
  select d.*,
--#include SobraDoDocumentoK230
--#include DatasK230
    from documentos d
)
select * from (
  select 'K230' reg,
         to_char(d.dt_inicio, 'ddmmyyyy') dt_ini_op,
         coalesce(to_char(d.dt_final, 'ddmmyyyy'), ' ') dt_fin_op,
         cast(d.ordem_custo as text) || '-' || d.agrupamento cod_doc_op,
         left(d.codigo_produto, 60) cod_item,
--#include QuantidadeK230
         d.tipo_processo,
         d.qtde,
         d.qtde_sobra,
         d.agrupamento,
         d.dt_inicio,
--#include ColunasK230
    from datas d
) k
order by cod_doc_op collate "C", dt_ini_op collate "C", cod_item collate "C"
