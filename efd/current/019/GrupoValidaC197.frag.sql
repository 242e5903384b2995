-- The companies whose entries the C197 check reads: the declared one, or its group.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on g.codigo_empresa = e.codigo_empresa
      or ((trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
           and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
               )))
   where e.codigo_empresa = :codigo_empresa
