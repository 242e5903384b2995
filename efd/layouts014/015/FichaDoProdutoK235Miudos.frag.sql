         -- the material and sheet of the product, for its substitute
         , p.codigo_material, p.id_ficha_tecnica
