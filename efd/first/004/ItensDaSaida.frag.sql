-- The items of an exit note, with the product and the materials their code is taken from.
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto and coalesce(p.principal, 1) = 1
  left join tresk_mat.material mp on mp.codigo_material = p.codigo_material
  left join tresk_mat.material mi on mi.codigo_material = i.codigo_material
