  join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
