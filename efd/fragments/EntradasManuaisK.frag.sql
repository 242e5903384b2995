    -- the manual stock entries in the warehouses of the companies read for order items, with the item product
    from tresk_mat.v_conta_corrente_estoque c
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = c.codigo_almoxarifado
    join grupo g on g.codigo_empresa = a.codigo_empresa
    join tresk_pcp.item_tabela_pcp it on it.id_item_tabela_pcp = c.id_item_tabela_pcp
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = it.id_tabela_pcp
    join tresk_ven.produto p on p.sequencial_produto = it.sequencial_produto
