-- The exits of C100 are the chosen company's.
                 where s.codigo_empresa = :codigo_empresa
