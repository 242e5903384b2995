         -- the start day brought into the period, an end before the period at its first day
         to_char(case when d.dt_ini_op < cast(:data_inicial as date) then cast(:data_inicial as date)
                      when d.dt_ini_op > cast(:data_final as date) then cast(:data_final as date)
                      else d.dt_ini_op end, 'ddmmyyyy') dt_ini_op,
         to_char(case when d.dt_fin_op < cast(:data_inicial as date) then cast(:data_inicial as date)
                      else d.dt_fin_op end, 'ddmmyyyy') dt_fin_op,
