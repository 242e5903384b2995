select 'C100' reg,
       t.ind_oper,
       t.ind_emit,
       case when t.cancelado or t.modelo = '65' then ' ' else coalesce(cast(t.cod_part as text), ' ') end cod_part,
       t.cod_mod,
       t.cod_sit,
       coalesce(substr(tresk.retira_espacos(t.serie), 1, 3), ' ') ser,
       coalesce(substr(t.documento, 1, 9), ' ') num_doc,
       case when t.cod_mod in ('55', '65') and (:data_inicial >= date '2012-04-01' or t.emitente = 0)
            then coalesce(t.chave_acesso, ' ') else ' ' end chv_nfe,
       case when t.cancelado then ' ' else to_char(t.data_emissao, 'ddmmyyyy') end dt_doc,
       case when t.cancelado then ' ' else to_char(t.data_e_s, 'ddmmyyyy') end dt_e_s,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.valor_documento, 2) as text), '.', ',') end vl_doc,
       case when t.cancelado then ' ' else coalesce(cast(t.forma_pagamento as text), ' ') end ind_pgto,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.desconto, 2) as text), '.', ',') end vl_desc,
       case when t.cancelado then ' ' else '0' end vl_abat_nt,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.valor_mercadoria, 2) as text), '.', ',') end vl_merc,
       case when t.cancelado then ' ' else coalesce(t.ind_frt, ' ') end ind_frt,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.frete, 2) as text), '.', ',') end vl_frt,
       case when t.cancelado then ' ' else '0' end vl_seg,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.despesas, 2) as text), '.', ',') end vl_out_da,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.base_icms, 2) as text), '.', ',') end vl_bc_icms,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.icms, 2) as text), '.', ',') end vl_icms,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.base_st, 2) as text), '.', ',') end vl_bc_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(case when t.base_st <> 0 then t.st
                                            when t.monofasica <> 0 then t.st
                                            else 0 end, 2) as text), '.', ',') end vl_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.ipi, 2) as text), '.', ',') end vl_ipi,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.pis, 2) as text), '.', ',') end vl_pis,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.cofins, 2) as text), '.', ',') end vl_cofins,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_pis_st,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_cofins_st,
       -- not written
       t.valor_documento,
       t.total_itens,
       t.id_nota_fiscal,
       t.cod_part id_entidade,
       t.uf,
       case when t.cancelado then null else t.data_emissao end data_documento,
       t.monofasica tributacao_monofasica,
       t.observacoes,
       t.geraregistroitem,
       t.fcp total_fundo_combate_pobreza
  from (
        -- Sorted here, keys first: the formatted rows above are wide and slow to compare.
        select u.direcao o_direcao, u.data_e_s o_data_e_s, u.serie collate "C" o_serie,
               length(u.documento) o_tamanho, u.documento collate "C" o_documento, u.id_nota_fiscal o_id, u.*
          from (
        -- One row per document: a document's rows never split it into two lines, whatever
        -- single-phase, special-regime or observation mix its items carry.
        select cast(e.tipo_documento as text) ind_oper,
               cast(e.emitente as text) ind_emit,
               e.emitente,
               e.cod_part,
               trim(e.modelo) modelo,
               case when trim(e.modelo) in ('01', '1B', '04', '55', '65') then trim(e.modelo) else '55' end cod_mod,
               e.cod_sit,
               e.cod_sit in ('02', '03', '04', '05') cancelado,
               e.serie,
               e.documento,
               e.chave_acesso,
               e.data_emissao,
               greatest(e.data_saida_entrada, e.data_emissao) data_e_s,
               case when e.regime_especial then e.contabil_documento else e.valor_total end valor_documento,
               e.forma_pagamento,
               case when e.origem in ('FE', 'ES', 'DS')
                    then case when e.total_itens
                                   = case when e.regime_especial then e.contabil_documento else e.valor_total end
                              then case when e.regime_especial then e.contabil_documento else e.valor_total end
                              else e.total_produtos end
                    else case when e.regime_especial then e.contabil_documento else e.valor_total end
               end valor_mercadoria,
               cast(e.modalidade_frete as text) ind_frt,
               e.id_nota_fiscal,
               e.uf,
               e.desconto, e.total_itens, e.frete, e.despesas, e.base_icms, e.icms, e.base_st, e.st, e.ipi, e.pis, e.cofins,
               e.monofasica,
               substr(replace(replace(e.observacoes, chr(13), ' '), chr(10), ' '), 1, 247) observacoes,
               e.geraregistroitem,
               e.fcp,
               0 direcao
          -- Grouped on the document alone: its columns in the view all follow from it, so min()
          -- only carries them (the casts keep their declared types).
          from (select v.id_nota_fiscal,
                       min(v.tipo_documento) tipo_documento, min(v.emitente) emitente, cast(min(v.cod_part) as numeric(10,0)) cod_part,
                       min(v.modelo) modelo, cast(min(v.cod_sit) as varchar) cod_sit, min(v.serie) serie, min(v.documento) documento,
                       cast(min(v.chave_acesso) as varchar) chave_acesso, min(v.data_emissao) data_emissao,
                       min(v.data_saida_entrada) data_saida_entrada, min(v.valor_total) valor_total,
                       min(v.forma_pagamento) forma_pagamento, min(v.origem) origem, min(v.total_produtos) total_produtos,
                       min(v.modalidade_frete) modalidade_frete, cast(min(v.uf) as varchar(2)) uf,
                       -- the special total of a document with ICMS relief under a special regime
                       bool_or(coalesce(lpad(cast(v.cst_icms as text), 3, '0') = '090' and v.possui_regime_especial = 1
                                        and v.valor_desoneracao_icms > 0, false)) regime_especial,
                       sum(coalesce(v.valor_contabil, 0)) contabil_documento,
                       sum(coalesce(v.valor_desconto, 0)) desconto,
                       sum(coalesce(v.total_item, 0)) total_itens,
                       sum(coalesce(v.valor_frete, 0)) frete,
                       sum(coalesce(v.despesas_acessorias, 0)) despesas,
                       sum(case when v.tributacao_monofasica <> 0 then 0 else coalesce(v.base_calculo_icms, 0) end) base_icms,
                       sum(coalesce(v.valor_icms, 0)) icms,
                       sum(coalesce(v.base_calculo_icms_st, 0)) base_st,
                       sum(coalesce(v.valor_icms_st, 0)) st,
                       sum(coalesce(v.vlr_ipi_item, 0)) ipi,
                       sum(round(coalesce(v.valor_pis, 0), 2)) pis,
                       sum(round(coalesce(v.valor_cofins, 0), 2)) cofins,
                       max(coalesce(v.tributacao_monofasica, 0)) monofasica,
                       max(v.observacoes) observacoes,
                       max(coalesce(v.geraregistroitem, 0)) geraregistroitem,
                       -- the view's per-document total, repeated on each row: every item of the
                       -- document is one of its rows, so it is their own sum
                       count(*) * coalesce(sum(v.valor_combate_pobreza), 0) fcp
                  from pg_temp.efd_nota_entrada v
                 where v.codigo_empresa in (select g.codigo_empresa
                                              from tresk_fis.empresa g
                                              join tresk_fis.empresa x on (trim(x.cgc) = trim(g.cgc)
                                                                      and trim(x.inscricao_estadual) = trim(g.inscricao_estadual)
                                                                      and (x.codigo_empresa = g.codigo_empresa or
--#include GrupoDeclarado
                                                                          ))
                                             where x.codigo_empresa = :codigo_empresa)
                   and v.data_saida_entrada between :data_inicial and :data_final
                   and v.registro_efd = 'C100'
                   and v.cod_sit not in ('04', '05')
                 group by v.id_nota_fiscal) e
        union all
        select cast(s.tipo_documento as text) ind_oper,
               cast(s.emitente as text) ind_emit,
               s.emitente,
               s.cod_part,
               trim(s.modelo) modelo,
               case when trim(s.modelo) in ('01', '1B', '04', '55', '65') then trim(s.modelo) else '55' end cod_mod,
               s.cod_sit,
               s.cod_sit in ('02', '03', '04', '05') cancelado,
               s.serie,
               s.documento,
               s.chave_acesso,
               s.data_emissao,
               s.data_emissao data_e_s,
               s.valor_total valor_documento,
               s.forma_pagamento,
               s.total_itens valor_mercadoria,
               case when trim(s.modelo) = '65' then '9' else cast(s.modalidade_frete as text) end ind_frt,
               s.id_nota_fiscal,
               s.uf,
               s.desconto, s.total_itens, s.frete, s.despesas, s.base_icms, s.icms, s.base_st, s.st, s.ipi, s.pis, s.cofins,
               s.monofasica,
               substr(replace(replace(s.observacoes, chr(13), ' '), chr(10), ' '), 1, 247) observacoes,
               s.geraregistroitem,
               s.fcp,
               1 direcao
          -- Grouped on the document alone: its columns in the view all follow from it, so min()
          -- only carries them (the casts keep their declared types).
          from (select v.id_nota_fiscal,
                       min(v.tipo_documento) tipo_documento, min(v.emitente) emitente, cast(min(v.cod_part) as numeric(10,0)) cod_part,
                       min(v.modelo) modelo, cast(min(v.cod_sit) as varchar) cod_sit, min(v.serie) serie, min(v.documento) documento,
                       cast(min(v.chave_acesso) as varchar) chave_acesso, min(v.data_emissao) data_emissao,
                       min(v.valor_total) valor_total,
                       min(v.forma_pagamento) forma_pagamento, min(v.modalidade_frete) modalidade_frete, cast(min(v.uf) as varchar(2)) uf,
                       sum(coalesce(v.valor_desconto, 0)) desconto,
                       sum(coalesce(v.total_item, 0)) total_itens,
                       sum(coalesce(v.valor_frete, 0)) frete,
                       sum(coalesce(v.despesas_acessorias, 0)) despesas,
                       sum(case when v.tributacao_monofasica <> 0 then 0 else coalesce(v.base_calculo_icms, 0) end) base_icms,
                       sum(case when v.tributacao_monofasica <> 0
                                then case when lpad(cast(v.cst_icms as text), 3, '0') = '053' and v.indice_mistura > 0
                                          then coalesce(v.valor_icms, 0) else 0 end
                                else coalesce(v.valor_icms, 0) end) icms,
                       sum(case when v.tributacao_monofasica <> 0 then 0 else coalesce(v.base_calculo_icms_st, 0) end) base_st,
                       sum(case when v.tributacao_monofasica <> 0
                                then case when lpad(cast(v.cst_icms as text), 3, '0') in ('002', '015')
                                          then coalesce(v.valor_icms, 0) + coalesce(v.vicmsmonoreten, 0) else 0 end
                                else coalesce(v.valor_icms_st, 0) end) st,
                       sum(coalesce(v.vlr_ipi_item, 0)) ipi,
                       sum(coalesce(v.valor_pis, 0)) pis,
                       sum(coalesce(v.valor_cofins, 0)) cofins,
                       max(coalesce(v.tributacao_monofasica, 0)) monofasica,
                       max(v.observacoes) observacoes,
                       max(coalesce(v.geraregistroitem, 0)) geraregistroitem,
                       -- the view's per-document total, repeated on each row: every item of the
                       -- document is one of its rows, so it is their own sum
                       count(*) * coalesce(sum(v.valor_combate_pobreza), 0) fcp
                  from pg_temp.efd_nota_saida v
                 where v.codigo_empresa in (select g.codigo_empresa
                                              from tresk_fis.empresa g
                                              join tresk_fis.empresa x on (trim(x.cgc) = trim(g.cgc)
                                                                      and trim(x.inscricao_estadual) = trim(g.inscricao_estadual)
                                                                      and (x.codigo_empresa = g.codigo_empresa or
--#include GrupoDeclarado
                                                                          ))
                                             where x.codigo_empresa = :codigo_empresa)
                   and v.data_emissao between :data_inicial and :data_final
                   and v.registro_efd = 'C100'
                   and v.cod_sit not in ('04', '05')
                 group by v.id_nota_fiscal) s
               ) u
         order by 1, 2, 3, 4, 5, 6
       ) t
 -- entries, then exits, each in book order
 order by t.o_direcao, t.o_data_e_s, t.o_serie, t.o_tamanho, t.o_documento, t.o_id
