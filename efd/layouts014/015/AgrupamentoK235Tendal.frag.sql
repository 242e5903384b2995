 group by c.codigo_produto, c.codigo_material, k.id_ficha_tecnica
