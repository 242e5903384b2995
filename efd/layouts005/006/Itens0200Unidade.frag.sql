         coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida, f.unidade) unidade,
