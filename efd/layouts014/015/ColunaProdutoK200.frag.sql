       tipo_material,
       codigo_produto
