   where v.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
