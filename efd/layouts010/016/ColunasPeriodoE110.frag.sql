         -- layout 016: the period and the declaration switches of C197/D197
  select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final, a.valor_saida, a.valor_entrada,
         a.estorno_credito, a.estorno_debito, a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao,
         a.imposto_recolher, a.saldo_credor_transportar,
         coalesce(e.gerar_registro_c197, 0) gera_c197, coalesce(nullif(e.cons_dif_aliquota_c197, ''), 'I') cons_c197,
         coalesce(e.gerar_registro_d197, 0) gera_d197, coalesce(nullif(e.cons_dif_aliquota_d197, ''), 'I') cons_d197
