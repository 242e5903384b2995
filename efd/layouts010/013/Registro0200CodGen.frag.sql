       coalesce(substr(coalesce(g.genero, substr(g.ncm, 1, 2)), 1, 2), ' ') cod_gen,
