     and trunc(v.cfop) not in (1602, 5602, 5927)
