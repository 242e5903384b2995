   where b.codigo_empresa = :codigo_empresa
