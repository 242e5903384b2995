    from pkg_cte.ppl_inutilizacao_cte(:CODIGO_EMPRESA, :data_inicial, :data_final) u
