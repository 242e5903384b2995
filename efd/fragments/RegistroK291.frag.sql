-- The products of one joint production document: its sources grouped per product as well;
-- the leftovers of joint deboning count against the product of their programming date.
with fontes as (
--#include FontesProducaoK
                                     0) f
   where f.producao_conjunta = 1
     and coalesce(f.tipo_processo, ' ') <> 'B'
),
--#include SobrasDoDocumentoK
documentos as (
  select f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento,
/*CRITERIO-A(I)*/
         min(f.data_programacao) inicio,
/*CRITERIO-A(F)*/
/*CRITERIO-C(I)*/
         f.data_programacao inicio,
/*CRITERIO-C(F)*/
         sum(f.qtde) qtde
    from fontes f
   where f.fonte <> 4
     and cast(f.ordem_custo as text) || '-' || f.agrupamento = :cod_doc_op
   group by f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento
--#include AgrupamentoDocumentoK
)
select * from (
  select 'K291' reg,
         left(d.codigo_produto, 60) cod_item,
         d.qtde,
         d.qtde - coalesce(s.qtde_sobra, 0) qtde_enc,
         coalesce(s.qtde_sobra, 0) qtde_sobra
    from documentos d
--#include SobrasDaLinhaK
) k
order by cod_item collate "C"
