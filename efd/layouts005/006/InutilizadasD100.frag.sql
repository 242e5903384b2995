    from pkg_inutilizacao_cte.ppl_inutilizacao_cte(:data_inicial, :data_final) u
   where u.codigo_empresa = :CODIGO_EMPRESA
