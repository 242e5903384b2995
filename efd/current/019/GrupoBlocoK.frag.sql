-- The companies whose block K movements the file reads: the company and, where the layout
-- declares it, its group.
  select codigo_empresa from pkg_bloco_k.empresas_grupo(:codigo_empresa) as g(codigo_empresa)
   where g.codigo_empresa = :codigo_empresa or
--#include GrupoDeclarado
