         -- the produced quantity less the leftovers with three decimals, and as a number for K235
         replace(to_char(round(round(d.qtde, 3) - coalesce(s.qtde_sobra, 0), 3), 'FM9999999999999990.000'), '.', ',') qtd_enc,
