  -- the quartered carcasses and the lots they went into, in the warehouses of the companies read:
  -- lots another company quartered are its own consumption, not to be declared here as well
  from tresk_pcp.quarteio q
  join tresk_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada
  join tresk_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
  join grupo g on g.codigo_empresa = a.codigo_empresa
