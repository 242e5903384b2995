-- Totals of a partial period's DIFAL row, with its payment data as they stand (empty stays empty).
update tresk_fis.apuracao_difal
   set total_debito = :p_total_debito,
       outro_debito = :p_outro_debito,
       total_credito = :p_total_credito,
       outro_credito = :p_outro_credito,
       estorno_credito = :p_estorno_credito,
       estorno_debito = :p_estorno_debito,
       saldo_devedor = :p_saldo_devedor,
       imposto_recolher = :p_imposto_recolher,
       saldo_credor_transportar = :p_saldo_credor_transportar,
       deducao = :p_valor_deducao,
       valor_devolucao_difal = :p_valor_devolucao_difal,
       id_tabela_obrigacao_icms = :p_id_tabela_obrigacao_icms,
       codigo_receita_efd = :p_codigo_receita_efd,
       data_vencimento_recolher = :p_data_vencimento_recolher
 where id_apuracao_difal = :p_id_apuracao_difal
