    -- joint schedules apart
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = it.id_tabela_pcp and coalesce(o.producao_conjunta, 0) = 0
