     and trunc(v.cfop) not in (1602, 5602)
     and (v.uf_empresa = 'SP' or trunc(v.cfop) <> 5927)
