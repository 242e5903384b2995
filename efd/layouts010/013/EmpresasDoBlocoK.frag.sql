           -- the company alone
           = :codigo_empresa
