-- The companies whose block K movements the file reads: those of the company's CNPJ.
  select codigo_empresa from tresk_fis.empresas_mesmo_cnpj(:codigo_empresa) as g(codigo_empresa)
