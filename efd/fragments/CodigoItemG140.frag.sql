       -- the item code of record 0200: an asset bought without a product is its material
       coalesce(v.codigo_produto, 'M' || v.codigo_material)
