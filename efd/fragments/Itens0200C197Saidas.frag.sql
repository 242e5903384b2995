  union all
  -- exits of record C197
--#include ItemDaSaida0200
   where e.gerar_registro_c197 = 1
     and v.registro_efd = 'C100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.valor_fundersul > 0
     and v.data_saida_entrada between :data_inicial and :data_final
--#include ComObservacao0200
