     and uf.codigo_uf_gia not in (9, 11, 26)
