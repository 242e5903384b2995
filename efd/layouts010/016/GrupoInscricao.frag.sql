-- Layout 016: the companies of the same CNPJ, for the intermediaries
grupo as (
  select codigo_empresa from tresk_fis.empresas_mesmo_cnpj(:codigo_empresa) as g(codigo_empresa)
),
