  select n.*, m.codigo, c.efd_registro0450,
