-- The entry items of the documents with the conversion units of their material.
  from tresk_nfe.nota_fiscal n
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
  join tresk_mat.material m on m.codigo_material = i.codigo_material
  join tresk_mat.conversao_unidade cv on cv.codigo_material = m.codigo_material
