    -- the material requisitions served from the warehouses of the companies read
    from tresk_mat.requisicao r
    join tresk_mat.item_requisicao i on i.id_requisicao = r.id_requisicao
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = r.codigo_almoxarifado
    join grupo g on g.codigo_empresa = a.codigo_empresa
