-- The situations whose amounts C100 leaves blank: the cancelled ones and special regime (08).
               d.cod_sit in ('02', '03', '04', '05', '08') sem_valores,
