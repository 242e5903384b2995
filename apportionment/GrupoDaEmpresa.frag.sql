   and v.codigo_empresa in (select e2.codigo_empresa
--#include EmpresasDoGrupo
                             where e1.codigo_empresa = :CODIGO_EMPRESA)
