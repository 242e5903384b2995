         m.codigo_material,
