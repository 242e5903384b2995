   where u.codigo_empresa = :codigo_empresa
