         -- the quantity produced less the leftover as a plain number
         d.qtde - d.qtde_sobra qtde_enc,
