         sum(f.qtde) qtde
    from fontes f
   where f.fonte <> 4
