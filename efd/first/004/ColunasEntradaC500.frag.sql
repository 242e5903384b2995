  select n.*, m.codigo modelo, c.efd_registro0450 sw_0450,
