  union all
  -- entries of record C197
--#include ItemDaEntrada0200
   where e.gerar_registro_c197 = 1
     and v.registro_efd = 'C100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
--#include ComObservacao0200
