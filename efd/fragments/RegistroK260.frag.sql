-- Reprocessing documents: the reprocessing of the read companies' orders that are not joint,
-- grouped as the own production documents and per order besides; the leftovers of the
-- reprocessing orders count against the document of their product and start date.
with fontes as (
--#include FontesProducaoK
                                     1) f
   where f.producao_conjunta = 0
     and coalesce(f.tipo_processo, ' ') <> 'B'
),
--#include SobrasDoDocumentoK
documentos as (
  select f.id_tabela_pcp, f.sequencial_produto, f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento,
--#include PeriodoDocumentoK
         sum(f.qtde) qtde
    from fontes f
   where f.fonte <> 4
   group by f.id_tabela_pcp, f.sequencial_produto, f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento
--#include AgrupamentoDocumentoK
),
saldos as (
  select d.*,
         d.qtde - coalesce(s.qtde_sobra, 0) qtde_enc,
         case when d.fim > cast(:data_final as date) then null else d.fim end dt_final,
         (select sum(pd.peso)
            from tresk_pec.pesagem_desossa pd
            join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
           where op.id_tabela_pcp = d.id_tabela_pcp
             and pd.sequencial_produto = d.sequencial_produto) peso_desossa
    from documentos d
--#include SobrasDaLinhaK
)
select * from (
  select 'K260' reg,
         cast(s.id_tabela_pcp as text) cod_op_os,
         left(s.codigo_produto, 60) cod_item,
         to_char(s.inicio, 'ddmmyyyy') dt_saida,
         replace(to_char(coalesce(s.peso_desossa, s.qtde_enc), 'FM9999999999999990.000'), '.', ',') qtd_saida,
         coalesce(to_char(s.dt_final, 'ddmmyyyy'), ' ') dt_ret,
         replace(to_char(s.qtde_enc, 'FM9999999999999990.000'), '.', ',') qtd_ret,
         s.id_tabela_pcp,
         s.inicio dt_inicio,
         s.dt_final,
         s.qtde_enc,
         cast(s.ordem_custo as text) || '-' || s.agrupamento cod_doc_op
    from saldos s
) k
order by cod_doc_op collate "C", dt_saida collate "C", cod_item collate "C"
