    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = op.id_tabela_pcp
