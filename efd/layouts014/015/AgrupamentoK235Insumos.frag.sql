   group by m.codigo_material, m.codigo_unidade_medida, ft.id_ficha_tecnica, k.codigo_material
