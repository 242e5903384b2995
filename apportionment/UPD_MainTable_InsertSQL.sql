-- A new period.
insert into tresk_fis.apuracao_icms (
--#include ApuracaoIcmsColunas
  id_entidade_escritorio, atividade_preponderante, efd_clas_estab_ind, gera_bloco_1400, gera_bloco_k,
  bloco_k_completo, tipo_doc_bloco_k, utiliza_data_averbacao_1100, considera_nota_cancelada_1100,
  gera_registro_c197, saida_credito_registro_e110, saida_registro_e111, devolucao_saida_credito_e110,
  devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms, usuario_geracao_efd,
  data_geracao_efd, usuario_geracao_sintegra, data_geracao_sintegra, usuario_geracao_gia,
  data_geracao_gia, usuario_geracao_dma, data_geracao_dma, usuario_geracao_dime, data_geracao_dime,
  usuario_geracao_pgvat, data_geracao_pgvat, usuario_geracao_dief, data_geracao_dief,
  usuario_apuracao, data_apuracao, usuario_fechamento, data_fechamento)
values (
--#include ApuracaoIcmsValores
  :CPF_CONTADOR, :CRC_CONTADOR, :ID_ENTIDADE_ESCRITORIO, :ATIVIDADE_PREPONDERANTE,
  :EFD_CLAS_ESTAB_IND, :GERA_BLOCO_1400, :GERA_BLOCO_K, :BLOCO_K_COMPLETO, :TIPO_DOC_BLOCO_K,
  :UTILIZA_DATA_AVERBACAO_1100, :CONSIDERA_NOTA_CANCELADA_1100, :GERA_REGISTRO_C197,
  :SAIDA_CREDITO_REGISTRO_E110, :SAIDA_REGISTRO_E111, :DEVOLUCAO_SAIDA_CREDITO_E110,
  :DEVOLUCAO_SAIDA_DEBITO_E110, :DEVOLUCAO_SAIDA_E111, :ID_HISTORICO_ICMS, :USUARIO_GERACAO_EFD,
  :DATA_GERACAO_EFD, :USUARIO_GERACAO_SINTEGRA, :DATA_GERACAO_SINTEGRA, :USUARIO_GERACAO_GIA,
  :DATA_GERACAO_GIA, :USUARIO_GERACAO_DMA, :DATA_GERACAO_DMA, :USUARIO_GERACAO_DIME,
  :DATA_GERACAO_DIME, :USUARIO_GERACAO_PGVAT, :DATA_GERACAO_PGVAT, :USUARIO_GERACAO_DIEF,
  :DATA_GERACAO_DIEF, :USUARIO_APURACAO, :DATA_APURACAO, :USUARIO_FECHAMENTO, :DATA_FECHAMENTO)
