     and (not ((v.cfop > 2000 and v.cfop < 3000) or (v.cfop > 6000 and v.cfop < 7000))
          or uf.codigo_uf_gia not in (9, 11, 26))
