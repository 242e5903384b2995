update tresk_fis.dief_anexo_iii
   set id_dief_anexo_iii = :ID_DIEF_ANEXO_III, id_apuracao_icms = :ID_APURACAO_ICMS,
       id_dief_outras_obrigacoes = :ID_DIEF_OUTRAS_OBRIGACOES, valor = :VALOR,
       ressarcimento = :RESSARCIMENTO, valor_total = :VALOR_TOTAL
 where id_dief_anexo_iii = :OLD_ID_DIEF_ANEXO_III
