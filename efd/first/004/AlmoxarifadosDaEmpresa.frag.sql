-- The materials in stock in the company's warehouses, each with its warehouse (e).
        from (select distinct s.codigo_material, s.codigo_almoxarifado
                from tresk_mat.estoque s
                join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
                                            and a.codigo_empresa = :codigo_empresa) e
