         -- the dates held to the window (an end after it is blank)
         case when d.inicio < cast(:data_inicial as date) then cast(:data_inicial as date)
              when d.inicio > cast(:data_final as date) then cast(:data_final as date)
              else d.inicio end dt_inicio,
         case when d.fim > cast(:data_final as date) then null
              when d.fim < cast(:data_inicial as date) then cast(:data_inicial as date)
              else d.fim end dt_final
