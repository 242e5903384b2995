       case when t.sem_valores or t.modelo_65 then ' '
