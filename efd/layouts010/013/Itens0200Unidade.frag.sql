         m.codigo_unidade_medida unidade,
