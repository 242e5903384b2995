         coalesce(p.codigo_produto, cast(m.codigo_material as text)) codigo_material,
