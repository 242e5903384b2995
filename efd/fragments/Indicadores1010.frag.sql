       -- exports and values per municipality as the run found them
       cast(:IND_EXP as text) ind_exp,
       'N' ind_ccrf,
       'N' ind_comb,
       'N' ind_usina,
       cast(:IND_VA as text) ind_va,
       'N' ind_ee,
