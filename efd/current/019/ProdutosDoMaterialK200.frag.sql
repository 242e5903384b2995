       -- the main product, the first of them where there are several
         and coalesce(pr.principal, 1) = 1
       order by pr.sequencial_produto
       limit 1) p on true
