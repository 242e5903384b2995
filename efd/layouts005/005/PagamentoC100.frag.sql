       case when t.sem_valores then ' ' else coalesce(t.ind_pgto, ' ') end ind_pgto,
