insert into tresk_fis.dief_anexo_iii (id_dief_anexo_iii, id_apuracao_icms, id_dief_outras_obrigacoes, valor,
                                      ressarcimento, valor_total)
values (:ID_DIEF_ANEXO_III, :ID_APURACAO_ICMS, :ID_DIEF_OUTRAS_OBRIGACOES, :VALOR, :RESSARCIMENTO, :VALOR_TOTAL)
