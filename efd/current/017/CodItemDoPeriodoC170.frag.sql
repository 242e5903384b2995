-- The code of an exit's item in the period-wide C170: the product's.
               s.codigo_produto cod_item,
