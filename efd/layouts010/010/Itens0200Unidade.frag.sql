         coalesce(f.unidade, p.codigo_unidade_medida, m.codigo_unidade_medida) unidade,
