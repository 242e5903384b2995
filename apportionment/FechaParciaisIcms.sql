update tresk_fis.apuracao_icms
   set data_fechamento = :data_fechamento,
       usuario_fechamento = :usuario_fechamento
 where id_apuracao_icms in (select r.id_apuracao_icms_parcial
--#include ParciaisDoPeriodo
)
