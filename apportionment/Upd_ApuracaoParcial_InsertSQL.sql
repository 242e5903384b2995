-- A new partial period (its link is written after it).
insert into tresk_fis.apuracao_icms (
  id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, uf, tipo_escrituracao,
  numero_recibo_anterior, valor_saida, valor_entrada, total_debito, total_credito, estorno_credito,
  estorno_debito, saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher,
  saldo_credor_transportar, valor_saida_subst, valor_entrada_subst, id_tabela_obrigacao_icms,
  codigo_receita_efd, data_vencimento_recolher, nome_contador, cpf_contador, crc_contador,
  atividade_preponderante, id_entidade_escritorio, usuario_apuracao, data_apuracao,
  usuario_fechamento, data_fechamento, usuario_geracao_efd, data_geracao_efd,
  usuario_geracao_sintegra, data_geracao_sintegra, usuario_geracao_gia, data_geracao_gia,
  usuario_geracao_dma, data_geracao_dma, usuario_geracao_dime, data_geracao_dime,
  usuario_geracao_pgvat, data_geracao_pgvat, utiliza_data_averbacao_1100, gera_bloco_1400,
  gera_bloco_k)
values (
  :ID_APURACAO_ICMS, :CODIGO_EMPRESA, :TIPO, :DATA_INICIAL, :DATA_FINAL, :ANO, :MES, :UF,
  :TIPO_ESCRITURACAO, :NUMERO_RECIBO_ANTERIOR, :VALOR_SAIDA, :VALOR_ENTRADA, :TOTAL_DEBITO,
  :TOTAL_CREDITO, :ESTORNO_CREDITO, :ESTORNO_DEBITO, :SALDO_CREDOR_PERIODO_ANTERIOR, :SALDO_DEVEDOR,
  :DEDUCAO, :IMPOSTO_RECOLHER, :SALDO_CREDOR_TRANSPORTAR, :VALOR_SAIDA_SUBST, :VALOR_ENTRADA_SUBST,
  :ID_TABELA_OBRIGACAO_ICMS, :CODIGO_RECEITA_EFD, :DATA_VENCIMENTO_RECOLHER, :NOME_CONTADOR,
  :CPF_CONTADOR, :CRC_CONTADOR, :ATIVIDADE_PREPONDERANTE, :ID_ENTIDADE_ESCRITORIO, :USUARIO_APURACAO,
  :DATA_APURACAO, :USUARIO_FECHAMENTO, :DATA_FECHAMENTO, :USUARIO_GERACAO_EFD, :DATA_GERACAO_EFD,
  :USUARIO_GERACAO_SINTEGRA, :DATA_GERACAO_SINTEGRA, :USUARIO_GERACAO_GIA, :DATA_GERACAO_GIA,
  :USUARIO_GERACAO_DMA, :DATA_GERACAO_DMA, :USUARIO_GERACAO_DIME, :DATA_GERACAO_DIME,
  :USUARIO_GERACAO_PGVAT, :DATA_GERACAO_PGVAT, :UTILIZA_DATA_AVERBACAO_1100, :GERA_BLOCO_1400,
  :GERA_BLOCO_K)
