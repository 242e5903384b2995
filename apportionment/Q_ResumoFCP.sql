-- FCP (origem 'F') summary, one row per state row of the period. The amount to pay and the debit
-- balance are the stored ones; only the totals beside them are computed here.
select x.*,
       x.valor_imposto_difal_credito + x.estornos_debito_difal + x.outros_credito_difal + x.devolucao_difal
         as subtotal_difal,
       x.valor_imposto_difal_debito + x.estornos_credito_difal + x.outros_debitos_difal as total_debito_imposto_difal,
       x.valor_imposto_difal_credito + x.estornos_debito_difal + x.outros_credito_difal + x.saldo_credor_difal
         + x.devolucao_difal as total_credito_imposto_difal,
       case when x.imposto_recolher > 0 then x.imposto_recolher else 0 end as imposto_recolher_difal,
       case when x.imposto_recolher > 0 then x.saldo_devedor else 0 end as saldo_devedor_difal,
       case when x.imposto_recolher > 0 then 0 else abs(x.imposto_recolher) end as saldocr_trans_seguinte_difal
  from (select d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.codigo_receita_efd, d.id_tabela_obrigacao_icms,
               d.data_vencimento_recolher,
               coalesce(d.valor_saida_difal, 0) + coalesce(d.valor_saida_fcp, 0) as valor_imposto_difal_debito,
               coalesce(d.valor_entrada_fcp, 0) as valor_imposto_difal_credito,
               coalesce(aj.outros_debitos, 0) as outros_debitos_difal,
               coalesce(aj.estornos_credito, 0) as estornos_credito_difal,
               coalesce(aj.estornos_debito, 0) as estornos_debito_difal,
               coalesce(aj.outros_credito, 0) as outros_credito_difal,
               coalesce(aj.deducao, 0) as deducao_difal,
               coalesce(d.saldo_credor_periodo_anterior, 0) as saldo_credor_difal,
               coalesce(d.valor_devolucao_difal, 0) as devolucao_difal,
               coalesce(d.saldo_devedor, 0) as saldo_devedor,
               coalesce(d.imposto_recolher, 0) as imposto_recolher,
               0 as valor_entrada_difal, 0 as valor_saida_difal
          from tresk_fis.apuracao_difal d
          left join lateral (
                 select sum(case when h.estorno = 0 and h.tipo = 'D' then i.valor end) as outros_debitos,
                        sum(case when h.estorno = 1 and h.tipo = 'C' then i.valor end) as estornos_credito,
                        sum(case when h.estorno = 1 and h.tipo = 'D' then i.valor end) as estornos_debito,
                        sum(case when h.estorno = 0 and h.tipo = 'C' then i.valor end) as outros_credito,
                        sum(case when h.estorno = 0 and h.tipo = 'E' then i.valor end) as deducao
                   from tresk_fis.apuracao_difal_item i
                   left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                  where i.id_apuracao_difal = d.id_apuracao_difal) aj on true
         where d.id_apuracao_icms = :p_id_apuracao_icms
           and d.origem = 'F') x
 order by x.uf collate "C"
