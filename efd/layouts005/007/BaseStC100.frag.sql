       case when t.sem_valores then ' '
