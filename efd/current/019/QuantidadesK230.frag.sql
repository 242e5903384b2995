         sum(f.qtde) qtde,
         sum(f.qtde_sobra) qtde_sobra
    from fontes f
