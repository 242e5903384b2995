         -- the unit cost of a material: its average cost, else its market cost
         round(case when tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa) is null then 0
                    when tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa) = 0
                    then coalesce(m.custo_mercado, 0)
                    else tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa) end, 6) vl_unit,
