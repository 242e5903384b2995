    left join tresk_ven.produto pm on pm.codigo_material = m.codigo_material and pm.principal = 1
