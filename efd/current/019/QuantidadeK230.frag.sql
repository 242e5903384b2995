         replace(to_char(d.qtde - d.qtde_sobra, 'FM9999999999999990.000'), '.', ',') qtd_enc,
