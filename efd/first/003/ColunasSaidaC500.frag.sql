  select n.*, m.codigo,
