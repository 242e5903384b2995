         d.dt_final,
         round(d.qtde, 3) - coalesce(s.qtde_sobra, 0) qtde_enc
