delete from tresk_fis.apuracao_icms
 where id_apuracao_icms = :OLD_ID_APURACAO_ICMS
