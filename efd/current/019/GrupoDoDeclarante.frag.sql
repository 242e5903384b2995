-- The companies whose documents the file declares: the company, and its group where the layout
-- declares the group.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa g
    join tresk_fis.empresa e on (trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
                                 and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
                                     ))
   where e.codigo_empresa = :codigo_empresa
