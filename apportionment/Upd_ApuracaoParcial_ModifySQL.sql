-- Writes a changed partial period back; of the options it keeps only those the shared columns hold.
update tresk_fis.apuracao_icms
--#include ApuracaoIcmsPeriodo
       codigo_conta_contabil = :CODIGO_CONTA_CONTABIL
 where id_apuracao_icms = :OLD_ID_APURACAO_ICMS
