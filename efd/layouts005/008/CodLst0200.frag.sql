       coalesce(substr(g.codigo_lst, 1, 4), ' ') cod_lst,
