-- Record C100: the goods documents of the period, one row per document, entries then exits.
select 'C100' reg,
       t.ind_oper,
       t.ind_emit,
       case when t.cancelado or t.modelo = '65' then ' ' else coalesce(cast(t.cod_part as text), ' ') end cod_part,
       t.cod_mod,
--#include SituacaoC100
       coalesce(substr(tresk.retira_espacos(t.serie), 1, 3), ' ') ser,
       coalesce(substr(t.documento, 1, 9), ' ') num_doc,
       case when t.cod_mod in ('55', '65') and (:data_inicial >= date '2012-04-01' or t.emitente = 0)
            then coalesce(t.chave_acesso, ' ') else ' ' end chv_nfe,
       case when t.cancelado then ' ' else to_char(t.data_emissao, 'ddmmyyyy') end dt_doc,
       case when t.cancelado then ' ' else to_char(t.data_e_s, 'ddmmyyyy') end dt_e_s,
--#include ValoresMascaradosC100
       -- not written
       t.valor_documento,
       t.total_itens,
       t.id_nota_fiscal,
       t.cod_part id_entidade,
       t.uf,
--#include DocumentosC100
