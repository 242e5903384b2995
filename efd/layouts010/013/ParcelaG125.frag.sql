         trunc(c.valor, 2) vl_parc,
