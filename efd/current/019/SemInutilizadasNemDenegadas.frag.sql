-- The voided and denied documents stay out.
     and v.cod_sit not in ('04', '05')
