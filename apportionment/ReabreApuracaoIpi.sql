update tresk_fis.apuracao_ipi
   set usuario_fechamento = null,
       data_fechamento = null
 where id_apuracao_ipi in (select r.id_apuracao_icms_parcial
--#include PeriodoEParciais
