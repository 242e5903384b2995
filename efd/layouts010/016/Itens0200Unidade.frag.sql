         -- Layout 016: the material's unit, unless it has none
         coalesce(m.codigo_unidade_medida, f.unidade) unidade,
