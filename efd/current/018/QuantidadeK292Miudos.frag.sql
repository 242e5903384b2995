         replace(to_char(round(c.cabecas * (cast(:peso_produzido as numeric) / t.peso), 6),
                         'FM9999999999999990.000'), '.', ',') qtd,
