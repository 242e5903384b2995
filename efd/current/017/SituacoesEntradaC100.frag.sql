-- The entries of C100, but denied and voided ones.
                   and v.registro_efd = 'C100'
                   and v.cod_sit not in ('04', '05')) e
