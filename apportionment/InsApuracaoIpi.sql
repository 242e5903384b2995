insert into tresk_fis.apuracao_ipi (
  id_apuracao_ipi, codigo_empresa, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
  imposto_recolher, saldo_credor_transportar, valor_saida, valor_entrada, saldo_devedor, total_debito,
  total_credito, ano, mes, data_inicial, data_final, tipo_escrituracao, atividade_preponderante, nome_contador,
  cpf_contador, crc_contador, id_entidade_escritorio, usuario_apuracao, data_apuracao, usuario_fechamento,
  data_fechamento)
values (
  :ID_APURACAO_IPI, :CODIGO_EMPRESA, :ESTORNO_CREDITO, :ESTORNO_DEBITO, :SALDO_CREDOR_PERIODO_ANTERIOR, :DEDUCAO,
  :IMPOSTO_RECOLHER, :SALDO_CREDOR_TRANSPORTAR, :VALOR_SAIDA, :VALOR_ENTRADA, :SALDO_DEVEDOR, :TOTAL_DEBITO,
  :TOTAL_CREDITO, :ANO, :MES, :DATA_INICIAL, :DATA_FINAL, :TIPO_ESCRITURACAO, :ATIVIDADE_PREPONDERANTE,
  :NOME_CONTADOR, :CPF_CONTADOR, :CRC_CONTADOR, :ID_ENTIDADE_ESCRITORIO, :USUARIO_APURACAO, :DATA_APURACAO,
  :USUARIO_FECHAMENTO, :DATA_FECHAMENTO)
