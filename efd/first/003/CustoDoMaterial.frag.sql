-- A stock material's quantity at the base date and its unit cost (average, else market).
             tresk_mat.estoque_atual_almoxarifado(m.codigo_material, e.codigo_almoxarifado, cast(:data_base as date)),
             round(coalesce(nullif(tresk_mat.custo_medio(m.codigo_material, cast(:data_base as date), :codigo_empresa), 0),
                            m.custo_mercado, 0), 6),
             cast(null as numeric)
