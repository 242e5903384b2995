       'N' ind_giaf4
