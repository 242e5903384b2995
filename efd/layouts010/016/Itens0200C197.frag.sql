--#include Itens0200C197Entradas
--#include Itens0200C197Saidas
  union all
  -- entries of record D197
--#include ItemDaEntrada0200
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
--#include ComObservacao0200
  union all
  -- exits of record D197
--#include ItemDaSaida0200
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.data_saida_entrada between :data_inicial and :data_final
--#include ComObservacao0200
