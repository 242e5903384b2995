         -- Layout 014: the material's own unit
         m.codigo_unidade_medida unidade,
