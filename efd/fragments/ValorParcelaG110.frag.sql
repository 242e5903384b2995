         trunc(c.valor, 2) valor
