-- The exit items of the documents with the conversion units of their product's material.
  from tresk_nfe.nota_fiscal n
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
  join tresk_mat.material m on m.codigo_material = p.codigo_material
  join tresk_mat.conversao_unidade cv on cv.codigo_material = m.codigo_material
