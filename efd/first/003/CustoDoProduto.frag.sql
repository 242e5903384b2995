-- A stock product's quantity at the base date and its unit cost.
             tresk_mat.estoque_atual_almoxarifado(m.codigo_material, e.codigo_almoxarifado, cast(:data_base as date)) qtd,
             round(coalesce(pkg_custo_produto.custo_produto(p.sequencial_produto, cast(:data_base as date),
                                                            e.codigo_almoxarifado), 0), 6) vl_unit,
             cast(null as numeric) vl_item
