-- The voided numbers of C100 are the chosen company's.
 where u.codigo_empresa = :codigo_empresa
