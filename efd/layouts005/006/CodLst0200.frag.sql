       coalesce(g.codigo_lst, ' ') cod_lst,
