       v.codigo_produto
