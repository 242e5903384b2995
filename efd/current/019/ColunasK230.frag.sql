         d.dt_final,
         d.qtde - d.qtde_sobra qtde_enc
