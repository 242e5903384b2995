update tresk_fis.apuracao_ipi
   set data_fechamento = :data_fechamento,
       usuario_fechamento = :usuario_fechamento
 where id_apuracao_ipi in (select r.id_apuracao_icms_parcial
--#include ParciaisDoPeriodo
)
