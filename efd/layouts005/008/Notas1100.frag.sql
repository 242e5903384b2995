                  -- valid exit documents issued in the period
                  and v.data_emissao between :data_inicial and :data_final
                  and v.cod_sit not in ('02', '03', '04', '05'))
