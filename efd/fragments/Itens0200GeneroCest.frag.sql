         g.codigo genero,
         f.cest
