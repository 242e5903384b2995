         -- the heads times the key-92 quantity of the receiving product, over the weight produced
         replace(to_char(round(c.cabecas * coalesce((select sum(k.numero) from tresk.clausula_in k
                                                      where k.chave = 92 and trim(k.caracter) = c.codigo_produto), 0)
                               / t.peso, 6), 'FM9999999999999990.000'), '.', ',') qtd,
