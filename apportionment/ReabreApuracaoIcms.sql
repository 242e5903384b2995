update tresk_fis.apuracao_icms
   set usuario_fechamento = null,
       data_fechamento = null
 where id_apuracao_icms in (select r.id_apuracao_icms_parcial
--#include PeriodoEParciais
