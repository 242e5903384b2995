-- The freight indicator of C100.
       case when t.sem_valores then ' ' else coalesce(t.ind_frt, ' ') end ind_frt,
