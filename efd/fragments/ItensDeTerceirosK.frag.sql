  -- the items of the orders on the lines of the companies read that produce through other parties
  from tresk_pcp.tabela_pcp o
  join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
  join grupo g on g.codigo_empresa = lp.codigo_empresa
  join tresk_pcp.item_tabela_pcp it on it.id_tabela_pcp = o.id_tabela_pcp
  join tresk_ven.produto p on p.sequencial_produto = it.sequencial_produto
 where lp.tipo_processo = 'B'
