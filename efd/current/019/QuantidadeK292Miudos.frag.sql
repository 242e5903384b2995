         replace(to_char(round(c.cabecas * coalesce((select sum(k.numero) from tresk.clausula_in k
                                                      where k.chave = 92 and trim(k.caracter) = c.codigo_produto), 0)
                               / t.peso, 6), 'FM9999999999999990.000'), '.', ',') qtd,
