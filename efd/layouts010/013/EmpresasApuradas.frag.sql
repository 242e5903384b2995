         = :codigo_empresa
