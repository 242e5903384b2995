    from tresk_mat.inutilizacao_cte u
