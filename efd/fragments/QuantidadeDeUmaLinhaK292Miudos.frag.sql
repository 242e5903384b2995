         -- the heads times the produced weight of the K291 line, over the weight produced
         replace(to_char(round(c.cabecas * (cast(:peso_produzido as numeric) / t.peso), 6),
                         'FM9999999999999990.000'), '.', ',') qtd,
