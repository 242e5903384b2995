-- The materials and warehouses of the company's stock whose family goes in the inventory.
  select distinct s.codigo_material, s.codigo_almoxarifado
    from tresk_mat.estoque s
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia and f.imprime_inventario = 1
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado and a.codigo_empresa = :codigo_empresa
   where coalesce(m.aplicacao_direta, 0) <> 1
