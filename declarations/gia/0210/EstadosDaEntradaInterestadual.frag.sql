     and (uf.codigo_uf_gia not in (9, 11, 26)
          or (uf.codigo_uf_gia = 26 and upper(v.especie) = 'CTE' and left(v.cfop::text, 1) = '6'))
