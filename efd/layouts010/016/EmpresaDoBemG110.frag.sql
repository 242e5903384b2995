-- From this layout on, the companies of the same CNPJ as the chosen one.
   where b.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
