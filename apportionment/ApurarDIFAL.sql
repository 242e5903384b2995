call pkg_apuracao_difal.apurar_difal(:p_id_apuracao_icms)
