-- December 2024 for each company the apportionment lists (1 for the group of 1 and 2, 3 and 4):
-- the previous period of the demo's first months. A new period copies its accountant, activity
-- and E110/E111/C197 options from it, its credit carried forward is the new period's opening
-- balance, and periods close in date order after it. The rows come with their options and the
-- payment data of the own ICMS only: 900_apuracao_fechamento.sql computes and closes them from
-- their documents, which writes their totals and their IPI rows.
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.apuracao_icms (
  id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, tipo_escrituracao,
  valor_saida, valor_entrada, total_debito, total_credito, estorno_credito, estorno_debito,
  saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar,
  valor_saida_subst, valor_entrada_subst,
  nome_contador, cpf_contador, crc_contador, atividade_preponderante,
  gera_bloco_1400, gera_bloco_k, bloco_k_completo, tipo_doc_bloco_k, utiliza_data_averbacao_1100,
  considera_nota_cancelada_1100, gera_registro_c197, saida_credito_registro_e110,
  saida_registro_e111, devolucao_saida_credito_e110, devolucao_saida_debito_e110,
  devolucao_saida_e111, id_historico_icms,
  id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)
values
  (1, 1, 'P', date '2024-12-01', date '2024-12-31', 2024, 12, 0,
   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8', 0,
   1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 2,
   1000, '310', date '2025-01-10'),
  (2, 3, 'P', date '2024-12-01', date '2024-12-31', 2024, 12, 0,
   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8', 2,
   1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 2,
   1000, '310', date '2025-01-10'),
  (3, 4, 'P', date '2024-12-01', date '2024-12-31', 2024, 12, 0,
   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   'PATRICIA HELENA DOS SANTOS', '71520394888', '1SP234567/O-3', 2,
   0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 40,
   1000, '0462', date '2025-01-20')
on conflict (id_apuracao_icms) do nothing;
