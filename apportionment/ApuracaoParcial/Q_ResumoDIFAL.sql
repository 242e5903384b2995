-- DIFAL summary of a partial period, one row per DIFAL row whatever its origin.
--#include ResumoDIFALSubtotais
       greatest(x.bruto, 0) as imposto_recolher_difal,
       greatest(x.bruto, 0) as saldo_devedor_difal,
       case when x.bruto > 0 then 0 else abs(x.bruto) end as saldocr_trans_seguinte_difal
  from (select y.*,
               (y.valor_imposto_difal_debito + y.estornos_credito_difal + y.outros_debitos_difal)
                 - (y.valor_imposto_difal_credito + y.estornos_debito_difal + y.outros_credito_difal
                    + y.saldo_credor_difal + y.devolucao_difal) as bruto
          from (select d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.codigo_receita_efd,
                       d.id_tabela_obrigacao_icms, d.data_vencimento_recolher,
                       coalesce(d.valor_saida_difal, 0) as valor_imposto_difal_debito,
                       coalesce(d.valor_entrada_difal, 0) as valor_imposto_difal_credito,
--#include ResumoDIFALColunasAjustes
                       coalesce(d.valor_devolucao_difal, 0) as devolucao_difal
--#include ResumoDIFALDoPeriodo
                 where d.id_apuracao_icms = :p_id_apuracao_icms) y) x
