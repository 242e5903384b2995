                       e.ind_pgto,
