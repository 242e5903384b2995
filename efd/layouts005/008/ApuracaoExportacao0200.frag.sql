    join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
