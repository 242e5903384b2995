-- The code of an exit's item in the period-wide C170: the product's, else the material's.
               coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)) cod_item,
