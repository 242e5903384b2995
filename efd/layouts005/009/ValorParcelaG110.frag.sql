         c.valor
