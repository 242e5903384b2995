    -- the carcasses slaughtered on the lines of the companies read, with their cattle species
    from tresk_pec.lote_abate la
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = la.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
    join tresk_pec.carcaca_pesagem cp on cp.id_lote_abate = la.id_lote_abate
    join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
