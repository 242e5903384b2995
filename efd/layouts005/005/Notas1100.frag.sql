                  -- exit documents issued in the period, whatever their situation
                  and v.data_emissao between :data_inicial and :data_final)
