 group by c.codigo_produto, c.codigo_material
