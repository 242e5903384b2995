       v.codigo_produto cod_item
