    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = it.id_tabela_pcp
