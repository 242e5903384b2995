-- Writes a changed partial period back; of the options only these three are kept for it.
update tresk_fis.apuracao_icms
--#include ApuracaoIcmsPeriodo
       atividade_preponderante = :ATIVIDADE_PREPONDERANTE,
       id_entidade_escritorio = :ID_ENTIDADE_ESCRITORIO,
       usuario_apuracao = :USUARIO_APURACAO,
       data_apuracao = :DATA_APURACAO,
       usuario_fechamento = :USUARIO_FECHAMENTO,
       data_fechamento = :DATA_FECHAMENTO,
--#include ApuracaoIcmsGeracao
       utiliza_data_averbacao_1100 = :UTILIZA_DATA_AVERBACAO_1100,
       gera_bloco_1400 = :GERA_BLOCO_1400,
       gera_bloco_k = :GERA_BLOCO_K,
       codigo_conta_contabil = :CODIGO_CONTA_CONTABIL
 where id_apuracao_icms = :OLD_ID_APURACAO_ICMS
