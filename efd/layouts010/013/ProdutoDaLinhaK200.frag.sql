       i.codigo_produto,
