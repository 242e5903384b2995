                  -- valid exit documents of any date
                  and v.cod_sit not in ('02', '03', '04', '05'))
