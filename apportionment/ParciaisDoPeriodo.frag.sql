                              from tresk_fis.relacionamento_apuracao_icms r
                             where r.id_apuracao_icms_principal = :id_apuracao_icms
