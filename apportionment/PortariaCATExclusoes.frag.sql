     and trunc(v.cfop) not in (1602, 5602)
     and (trunc(v.cfop) <> 5927 or v.uf_empresa = 'SP')
     and (not ((v.cfop > 2000 and v.cfop < 3000) or (v.cfop > 6000 and v.cfop < 7000))
