    -- requisitions of schedules that are not joint
    join tresk_pcp.tabela_pcp rt on rt.id_tabela_pcp = r.id_tabela_pcp and coalesce(rt.producao_conjunta, 0) = 0
