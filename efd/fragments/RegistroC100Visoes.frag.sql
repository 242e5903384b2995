-- Record C100 of the layouts that read the views: the documents, then the voided numbers. The
-- amounts cut to 2 decimals keep that scale in their text (a cast, cheaper than to_char).
select 'C100' reg,
       t.ind_oper,
       t.ind_emit,
       case when t.cancelado or t.modelo_65 then ' ' else coalesce(cast(t.cod_part as text), ' ') end cod_part,
       t.cod_mod,
       t.cod_sit,
       coalesce(t.ser, ' ') ser,
       coalesce(t.num_doc, ' ') num_doc,
--#include ChaveNfeC100
            then coalesce(t.chave_acesso, ' ') else ' ' end chv_nfe,
       case when t.cancelado then ' ' else to_char(t.data_emissao, 'ddmmyyyy') end dt_doc,
       case when t.sem_valores then ' ' else to_char(t.data_e_s, 'ddmmyyyy') end dt_e_s,
       case when t.sem_valores then ' '
            else replace(cast(trunc(t.valor_total, 2) as text), '.', ',') end vl_doc,
--#include PagamentoC100
       case when t.sem_valores then ' '
            else replace(cast(trunc(t.desconto, 2) as text), '.', ',') end vl_desc,
       case when t.sem_valores then ' ' else '0' end vl_abat_nt,
       case when t.sem_valores then ' '
            else replace(cast(trunc(t.valor_mercadoria, 2) as text), '.', ',') end vl_merc,
--#include FreteC100
       case when t.sem_valores then ' '
            else replace(cast(trunc(t.frete, 2) as text), '.', ',') end vl_frt,
       case when t.sem_valores then ' ' else '0' end vl_seg,
       case when t.sem_valores then ' '
            else replace(cast(trunc(t.despesas, 2) as text), '.', ',') end vl_out_da,
--#include BaseStC100
            else replace(cast(trunc(t.base_icms, 2) as text), '.', ',') end vl_bc_icms,
--#include IcmsStC100
            else replace(cast(trunc(t.icms, 2) as text), '.', ',') end vl_icms,
       case when t.sem_valores or t.modelo_65 then ' '
            else replace(cast(trunc(t.base_st, 2) as text), '.', ',') end vl_bc_icms_st,
       case when t.sem_valores or t.modelo_65 then ' '
            else replace(cast(trunc(case when t.base_st = 0 then 0 else t.st end, 2) as text), '.', ',') end vl_icms_st,
       case when t.sem_valores or t.modelo_65 then ' '
            else replace(cast(trunc(t.ipi, 2) as text), '.', ',') end vl_ipi,
       case when t.sem_valores or t.modelo_65 then ' '
            else replace(cast(trunc(t.pis, 2) as text), '.', ',') end vl_pis,
       case when t.sem_valores or t.modelo_65 then ' '
            else replace(cast(trunc(t.cofins, 2) as text), '.', ',') end vl_cofins,
       case when t.sem_valores or t.modelo_65 then ' ' else '0' end vl_pis_st,
       case when t.sem_valores or t.modelo_65 then ' ' else '0' end vl_confins_st,
       -- not written
       t.valor_total,
       t.total_item,
       t.id_nota_fiscal,
       t.cod_part id_entidade,
--#include UfEDataC100
       t.ordem
  from (select d.*,
               d.cod_sit in ('02', '03', '04', '05') cancelado,
--#include SituacoesSemValoresC100
--#include ModeloC100
          from (select 0 ordem,
                       cast(e.tipo_documento as text) ind_oper,
                       cast(e.emitente as text) ind_emit,
                       e.emitente,
                       e.cod_part,
                       nullif(trim(e.modelo), '') modelo,
                       e.cod_sit,
                       substr(tresk.retira_espacos(e.serie), 1, 3) ser,
                       substr(e.documento, 1, 9) num_doc,
                       e.chave_acesso,
                       e.data_emissao,
                       greatest(e.data_saida_entrada, e.data_emissao) data_e_s,
                       e.valor_total,
--#include PagamentoEntradaC100
                       case when e.origem in ('FE', 'ES', 'DS')
                            then case when sum(coalesce(e.total_item, 0)) = e.valor_total then e.valor_total
                                      else e.total_produtos end
                            else e.valor_total end valor_mercadoria,
--#include ModalidadeFreteEntradaC100
                       e.id_nota_fiscal,
--#include UfEntradaC100
                       sum(coalesce(e.valor_desconto, 0)) desconto,
                       sum(coalesce(e.total_item, 0)) total_item,
--#include SomasEntradaC100
                  from tresk_fis.v_nota_entrada_icms e
--#include EmpresaEntradasC100
                   and e.data_saida_entrada between :data_inicial and :data_final
                   and e.registro_efd = 'C100'
                 group by e.tipo_documento, e.emitente, e.cod_part, e.modelo, e.cod_sit,
                          substr(tresk.retira_espacos(e.serie), 1, 3), substr(e.documento, 1, 9), e.chave_acesso,
--#include GrupoEntradaC100
                union all
                select 1,
                       cast(s.tipo_documento as text),
                       cast(s.emitente as text),
                       s.emitente,
                       s.cod_part,
                       nullif(trim(s.modelo), ''),
                       s.cod_sit,
                       substr(tresk.retira_espacos(s.serie), 1, 3),
                       substr(s.documento, 1, 9),
                       s.chave_acesso,
                       s.data_emissao,
                       case when s.tipo_documento = 1 then s.data_emissao
                            else greatest(s.data_saida_entrada, s.data_emissao) end,
                       s.valor_total,
--#include ColunasSaidaC100
                       s.id_nota_fiscal,
--#include UfSaidaC100
                       sum(coalesce(s.valor_desconto, 0)),
                       sum(coalesce(s.total_item, 0)),
                       sum(coalesce(s.valor_frete, 0)),
                       sum(coalesce(s.despesas_acessorias, 0)),
                       sum(coalesce(s.base_calculo_icms, 0)),
                       sum(coalesce(s.valor_icms, 0)),
                       sum(coalesce(s.base_calculo_icms_st, 0)),
                       sum(coalesce(s.valor_icms_st, 0)),
                       sum(coalesce(s.vlr_ipi_item, 0)),
                       sum(coalesce(s.valor_pis, 0)),
                       sum(coalesce(s.valor_cofins, 0))
                  from tresk_fis.v_nota_saida_icms s
--#include EmpresaSaidasC100
                   and s.data_emissao between :data_inicial and :data_final
                   and s.registro_efd = 'C100'
                 group by s.tipo_documento, s.emitente, s.cod_part, s.modelo, s.cod_sit,
                          substr(tresk.retira_espacos(s.serie), 1, 3), substr(s.documento, 1, 9), s.chave_acesso,
--#include GrupoSaidaC100
union all
--#include InutilizadasC100
       '0', ' ', '55', '05', u.serie, substr(cast(u.numero as text), 1, 9),
       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
--#include ColunasInutilizadasC100
  from pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(:data_inicial, :data_final) u
--#include InutilizadasNfceC100
--#include EmpresaInutilizadasC100
 order by ordem, id_nota_fiscal, num_doc
