-- The file's companies: the chosen one (layout 016 adds those of the same CNPJ).
         = :codigo_empresa
