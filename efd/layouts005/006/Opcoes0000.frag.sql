       '0' ind_ativ
