delete from tresk_fis.dief_anexo_iii where id_dief_anexo_iii = :OLD_ID_DIEF_ANEXO_III
