-- The entries of C100, of every situation.
                   and v.registro_efd = 'C100') e
