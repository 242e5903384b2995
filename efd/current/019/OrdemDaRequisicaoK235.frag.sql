    left join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = r.id_tabela_pcp
