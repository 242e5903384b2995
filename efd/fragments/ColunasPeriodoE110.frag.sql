  select a.id_apuracao_icms, a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito,
         a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao, a.imposto_recolher,
         a.saldo_credor_transportar
