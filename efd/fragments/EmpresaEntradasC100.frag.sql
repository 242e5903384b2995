-- The entries of C100 are the chosen company's.
                 where e.codigo_empresa = :codigo_empresa
