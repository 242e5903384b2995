   where v.codigo_empresa = :codigo_empresa
