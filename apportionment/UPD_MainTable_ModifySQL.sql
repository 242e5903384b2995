-- Writes a changed period back; the DIEF answers and the files have statements of their own.
update tresk_fis.apuracao_icms
--#include ApuracaoIcmsPeriodo
       efd_clas_estab_ind = :EFD_CLAS_ESTAB_IND, bloco_k_completo = :BLOCO_K_COMPLETO,
       tipo_doc_bloco_k = :TIPO_DOC_BLOCO_K, considera_nota_cancelada_1100 = :CONSIDERA_NOTA_CANCELADA_1100,
       gera_registro_c197 = :GERA_REGISTRO_C197,
       saida_credito_registro_e110 = :SAIDA_CREDITO_REGISTRO_E110, saida_registro_e111 = :SAIDA_REGISTRO_E111,
       devolucao_saida_credito_e110 = :DEVOLUCAO_SAIDA_CREDITO_E110,
       devolucao_saida_debito_e110 = :DEVOLUCAO_SAIDA_DEBITO_E110, devolucao_saida_e111 = :DEVOLUCAO_SAIDA_E111,
       id_historico_icms = :ID_HISTORICO_ICMS,
       usuario_geracao_dief = :USUARIO_GERACAO_DIEF, data_geracao_dief = :DATA_GERACAO_DIEF,
       codigo_conta_contabil = :CODIGO_CONTA_CONTABIL
 where id_apuracao_icms = :OLD_ID_APURACAO_ICMS
