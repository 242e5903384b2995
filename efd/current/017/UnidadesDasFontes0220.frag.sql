  -- the units of the documents of record 0200, whether or not the document's item has a product
  select f.codigo_material, f.unidade, null, null
    from fontes f
    join tresk_mat.material m on m.codigo_material = f.codigo_material
   where f.unidade <> m.codigo_unidade_medida
