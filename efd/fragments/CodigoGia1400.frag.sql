     and v.codigo_gia is not null
