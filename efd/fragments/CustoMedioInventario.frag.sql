                          when 1 then tresk_mat.custo_medio(m.codigo_material, :data_base, :codigo_empresa)
