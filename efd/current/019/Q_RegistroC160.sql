--#include ColunasC160
            else s.id_entidade end codigo_participante
  from pg_temp.efd_nota_saida s
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and trim(s.modelo) in ('01', '04')
   and s.cod_sit <> '02'
 order by 2
