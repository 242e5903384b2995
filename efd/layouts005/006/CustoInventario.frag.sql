         round(coalesce(pkg_custo_produto.custo_produto(p.sequencial_produto, :data_base, a.codigo_almoxarifado), 0), 6)
           vl_unit,
