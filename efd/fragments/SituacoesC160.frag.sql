-- C160 of a model 01 or 04 exit, not cancelled.
           and trim(s.modelo) in ('01', '04')
           and s.cod_sit <> '02') x
