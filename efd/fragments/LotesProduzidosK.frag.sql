    -- the produced lots of the orders on the lines of the companies read, with their product
    from tresk_pcp.lote_entrada le
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
    join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
