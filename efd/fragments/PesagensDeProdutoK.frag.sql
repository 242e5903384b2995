    -- weighed in the warehouses of the companies read, with the weighed product
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = pp.codigo_almoxarifado
    join grupo g on g.codigo_empresa = a.codigo_empresa
    join tresk_ven.produto p on p.sequencial_produto = pp.sequencial_produto
