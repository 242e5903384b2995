-- The chosen company's entries.
 where e.codigo_empresa = :codigo_empresa
