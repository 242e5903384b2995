         -- the dates are not moved into the window (an end after it is blank)
         d.inicio dt_inicio,
         case when d.fim > cast(:data_final as date) then null else d.fim end dt_final
