-- the entries are those of every company of the same CNPJ
mesmo_cnpj as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g on g.codigo_empresa = e.codigo_empresa or (trim(g.cgc) = trim(e.cgc)
                                                                        and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
                                                                            ))
   where e.codigo_empresa = :CODIGO_EMPRESA
),
