    -- the deboning weighings of the orders on the lines of the companies read, with the weighed product
    from tresk_pec.pesagem_desossa pd
    join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = op.id_tabela_pcp
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
    join tresk_ven.produto w on w.sequencial_produto = pd.sequencial_produto
