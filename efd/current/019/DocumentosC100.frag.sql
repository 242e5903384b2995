-- The columns C100 does not write, and the documents: each one's items summed first, on the
-- document alone.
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
--#include CabecaEntradaC100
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
--#include AgrupamentoC100
                       min(v.data_saida_entrada) data_saida_entrada, min(v.valor_total) valor_total,
                       min(v.forma_pagamento) forma_pagamento, min(v.origem) origem, min(v.total_produtos) total_produtos,
                       min(v.modalidade_frete) modalidade_frete, cast(min(v.uf) as varchar(2)) uf,
                       -- the special total of a document with ICMS relief under a special regime
                       bool_or(coalesce(lpad(cast(v.cst_icms as text), 3, '0') = '090' and v.possui_regime_especial = 1
                                        and v.valor_desoneracao_icms > 0, false)) regime_especial,
                       sum(coalesce(v.valor_contabil, 0)) contabil_documento,
--#include SomasC100
                       sum(coalesce(v.valor_icms, 0)) icms,
                       sum(coalesce(v.base_calculo_icms_st, 0)) base_st,
                       sum(coalesce(v.valor_icms_st, 0)) st,
                       sum(coalesce(v.vlr_ipi_item, 0)) ipi,
                       sum(round(coalesce(v.valor_pis, 0), 2)) pis,
                       sum(round(coalesce(v.valor_cofins, 0), 2)) cofins,
--#include TotaisC100
                  from pg_temp.efd_nota_entrada v
--#include EmpresasC100
                   and v.data_saida_entrada between :data_inicial and :data_final
                   and v.registro_efd = 'C100'
                   and v.cod_sit not in ('04', '05')
                 group by v.id_nota_fiscal) e
        union all
--#include CabecaSaidaC100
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
--#include AgrupamentoC100
                       min(v.valor_total) valor_total,
                       min(v.forma_pagamento) forma_pagamento, min(v.modalidade_frete) modalidade_frete, cast(min(v.uf) as varchar(2)) uf,
--#include SomasC100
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
--#include TotaisC100
                  from pg_temp.efd_nota_saida v
--#include EmpresasC100
                   and v.data_emissao between :data_inicial and :data_final
                   and v.registro_efd = 'C100'
                   and v.cod_sit not in ('04', '05')
                 group by v.id_nota_fiscal) s
               ) u
         order by 1, 2, 3, 4, 5, 6
       ) t
 -- entries, then exits, each in book order
 order by t.o_direcao, t.o_data_e_s, t.o_serie, t.o_tamanho, t.o_documento, t.o_id
