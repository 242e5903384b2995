   group by m.codigo_material, m.codigo_unidade_medida
