-- Layout 016 declares the companies of the same CNPJ as the chosen one.
       in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
