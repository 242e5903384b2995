     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = p.sequencial_produto)
