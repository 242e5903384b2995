update tresk_fis.apuracao_icms_st
   set data_vencimento_recolher = :DATA_VENCIMENTO_RECOLHER,
       codigo_receita_efd = :CODIGO_RECEITA_EFD,
       id_tabela_obrigacao_icms = :ID_TABELA_OBRIGACAO_ICMS
 where id_apuracao_icms_st = :OLD_ID_APURACAO_ICMS_ST
