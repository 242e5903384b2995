-- Z reductions of the printer in the period.
--#include GrupoDoDeclarante
)
--#include ColunasC405
   and z.data between :data_inicial and :data_final
   and z.codigo_empresa in (select codigo_empresa from grupo)
 order by z.data, z.numero_coo, z.id_reducao_z
