  select n.*, m.codigo modelo,
