               d.cod_sit in ('02', '03', '04', '05', '08') sem_valores,
