  -- only items that are products of the material: an item "M" + material adds none
  select f.codigo_material, f.unidade, null, null
    from fontes f
    join tresk_mat.material m on m.codigo_material = f.codigo_material
    join tresk_ven.produto p on p.codigo_produto = f.cod_item and p.codigo_material = f.codigo_material
   where f.unidade <> m.codigo_unidade_medida
