-- Layout 016: the entry category, whose code stands where the item has none.
  left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.categoria
