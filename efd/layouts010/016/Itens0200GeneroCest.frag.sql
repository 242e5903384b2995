         -- Layout 016: the source's unit too, for record 0220
         g.codigo genero,
         f.cest,
         f.unidade unidade_fonte
