-- Z reductions of the printer in the period.
--#include ColunasC405
   and z.codigo_empresa
--#include EmpresaDeclarada
   and z.data between :data_inicial and :data_final
 order by z.data, z.numero_coo, z.id_reducao_z
