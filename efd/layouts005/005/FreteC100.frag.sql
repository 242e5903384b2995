       case when t.sem_valores then ' ' else coalesce(t.identificador_frete, ' ') end ind_frt,
