                          -- layout 016: the average cost by the company of the warehouse
                          when 1 then tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa)
