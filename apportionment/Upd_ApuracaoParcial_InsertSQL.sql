-- A new partial period (its link is written after it).
insert into tresk_fis.apuracao_icms (
--#include ApuracaoIcmsColunas
  atividade_preponderante, id_entidade_escritorio, usuario_apuracao, data_apuracao,
  usuario_fechamento, data_fechamento, usuario_geracao_efd, data_geracao_efd,
  usuario_geracao_sintegra, data_geracao_sintegra, usuario_geracao_gia, data_geracao_gia,
  usuario_geracao_dma, data_geracao_dma, usuario_geracao_dime, data_geracao_dime,
  usuario_geracao_pgvat, data_geracao_pgvat, utiliza_data_averbacao_1100, gera_bloco_1400,
  gera_bloco_k)
values (
--#include ApuracaoIcmsValores
  :CPF_CONTADOR, :CRC_CONTADOR, :ATIVIDADE_PREPONDERANTE, :ID_ENTIDADE_ESCRITORIO, :USUARIO_APURACAO,
  :DATA_APURACAO, :USUARIO_FECHAMENTO, :DATA_FECHAMENTO, :USUARIO_GERACAO_EFD, :DATA_GERACAO_EFD,
  :USUARIO_GERACAO_SINTEGRA, :DATA_GERACAO_SINTEGRA, :USUARIO_GERACAO_GIA, :DATA_GERACAO_GIA,
  :USUARIO_GERACAO_DMA, :DATA_GERACAO_DMA, :USUARIO_GERACAO_DIME, :DATA_GERACAO_DIME,
  :USUARIO_GERACAO_PGVAT, :DATA_GERACAO_PGVAT, :UTILIZA_DATA_AVERBACAO_1100, :GERA_BLOCO_1400,
  :GERA_BLOCO_K)
