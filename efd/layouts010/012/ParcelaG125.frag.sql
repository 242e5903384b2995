         c.valor vl_parc,
