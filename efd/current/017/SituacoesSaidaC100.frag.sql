-- The exits of C100, but denied and voided ones.
           and s.registro_efd = 'C100'
           and s.cod_sit not in ('04', '05')
