          from (select s.id_apuracao_icms, s.id_apuracao_icms_st, s.uf, s.codigo_receita_efd,
                       s.id_tabela_obrigacao_icms, s.data_vencimento_recolher,
                       coalesce(s.valor_saida, 0) as valor_imposto_icms_debito,
                       coalesce(aj.outros_debitos, 0) as outros_debitos_icms,
                       coalesce(aj.estornos_credito, 0) as estornos_credito_icms,
                       coalesce(aj.estornos_debito, 0) as estornos_debito_icms,
                       coalesce(aj.outros_credito, 0) as outros_credito_icms,
                       coalesce(aj.deducao, 0) as deducao_icms,
                       coalesce(s.valor_entrada, 0) as valor_imposto_icms_credito,
                       coalesce(s.saldo_credor_periodo_anterior, 0) as saldo_credor_icms,
                       coalesce(s.valor_devolucao_icms_st, 0) as devolucao_icms,
                       coalesce(s.valor_icms_extra_apuracao_st, 0) as debitos_icms_extra_apuracao
                  from tresk_fis.apuracao_icms_st s
                  left join lateral (
                         select sum(case when h.estorno = 0 and h.tipo = 'D' and coalesce(h.extra_apuracao, 0) = 0
                                         then i.valor end) as outros_debitos,
--#include SomasAjusteDoEstado
                           from tresk_fis.apuracao_icms_st_item i
                           left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                          where i.id_apuracao_icms_st = s.id_apuracao_icms_st) aj on true
                 where s.id_apuracao_icms = :p_id_apuracao_icms) y) x
