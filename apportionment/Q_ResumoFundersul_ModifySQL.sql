update tresk_fis.apuracao_icms_item
   set data_vencimento = :DATA_VENCIMENTO
 where id_apuracao_icms_item = :OLD_ID_APURACAO_ICMS_ITEM
