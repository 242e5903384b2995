-- The year and month of the declaration.
       lpad(cast(:ano as text), 4, '0') ano,
       lpad(cast(:mes as text), 2, '0') mes,
