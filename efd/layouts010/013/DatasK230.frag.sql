         to_char(d.dt_ini_op, 'ddmmyyyy') dt_ini_op,
         to_char(d.dt_fin_op, 'ddmmyyyy') dt_fin_op,
