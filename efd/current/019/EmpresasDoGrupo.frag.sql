  select g.codigo_empresa
--#include JuncaoDoGrupo
   where e.codigo_empresa = :codigo_empresa
