-- Layout 016: the voided numbers of the companies of the same CNPJ as the chosen one.
 where u.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
