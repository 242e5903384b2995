-- The exits of C100, of every situation.
           and s.registro_efd = 'C100'
