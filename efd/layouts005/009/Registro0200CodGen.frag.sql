       coalesce(nullif(substr(g.ncm, 1, 2), ''), ' ') cod_gen,
