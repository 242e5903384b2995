         d.qtde,
         s.qtde_sobra,
