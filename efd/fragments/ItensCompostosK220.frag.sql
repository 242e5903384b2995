    -- the composed items of the entry invoice items
    from tresk_mat.item_entrada_composto ic
    join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = ic.sequencial_item_entrada
    join tresk_mat.nota_entrada n on n.sequencial_nota_entrada = ie.sequencial_nota_entrada
