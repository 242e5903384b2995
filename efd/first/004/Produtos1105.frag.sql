  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto and coalesce(p.principal, 1) = 1
  left join tresk_mat.material mp on mp.codigo_material = p.codigo_material
  left join tresk_mat.material mi on mi.codigo_material = i.codigo_material
