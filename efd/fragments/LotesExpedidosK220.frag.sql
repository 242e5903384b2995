    -- the lots of the dispatched order item, their product and the ledger row product
    join tresk_ven.item_pedido_lote il on il.sequencial_item_pedido = ip.sequencial_item_pedido
    join tresk_pcp.lote_entrada le on le.id_lote_entrada = il.id_lote_entrada
    join tresk_ven.produto pl on pl.sequencial_produto = le.sequencial_produto
    join tresk_ven.produto pc on pc.sequencial_produto = cc.sequencial_produto
    join tresk_mat.material mc on mc.codigo_material = pc.codigo_material
