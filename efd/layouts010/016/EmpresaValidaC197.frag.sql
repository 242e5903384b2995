-- Layout 016: the entries of the companies of the same CNPJ as the chosen one.
 where e.codigo_empresa in (select g.codigo_empresa from tresk_fis.empresas_mesmo_cnpj(:codigo_empresa) as g(codigo_empresa))
