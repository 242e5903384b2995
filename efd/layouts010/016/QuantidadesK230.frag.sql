         replace(to_char(round(d.qtde, 3), 'FM9999999999999990.000'), '.', ',') qtde,
         replace(to_char(round(s.qtde_sobra, 3), 'FM9999999999999990.000'), '.', ',') qtde_sobra,
