           and not exists (select 1 from tresk_fis.apuracao_difal d where d.id_apuracao_icms = :p_id_apuracao_icms)) u
