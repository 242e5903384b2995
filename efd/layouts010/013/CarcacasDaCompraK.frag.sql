    -- the carcasses of the slaughter lots, on the line of their cattle purchase order, with the species product
    from tresk_pec.carcaca_pesagem cp
    join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
    join tresk_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = oc.id_linha_producao
    join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
    join tresk_ven.produto p on p.sequencial_produto = eg.sequencial_produto
