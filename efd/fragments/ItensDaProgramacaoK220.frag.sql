    -- the order product and the lots of each product of the schedule items
    join tresk_pcp.ordem_producao op on op.id_tabela_pcp = o.id_tabela_pcp
    join tresk_ven.produto po on po.sequencial_produto = op.sequencial_produto
    join tresk_mat.material mo on mo.codigo_material = po.codigo_material
    join tresk_pcp.item_tabela_pcp it on it.id_tabela_pcp = o.id_tabela_pcp
    join tresk_ven.produto pi on pi.sequencial_produto = it.sequencial_produto
    join tresk_pcp.lote_entrada le on le.id_tabela_pcp = o.id_tabela_pcp
                                  and le.sequencial_produto = it.sequencial_produto
