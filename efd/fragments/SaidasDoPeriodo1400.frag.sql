   -- valid transport exits of the period, of a sales category
   where cast(:gera_bloco_1400 as integer) = 1
--#include Empresas1400
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and v.registro_efd = 'D100'
     and exists (select 1 from tresk_ven.categoria_pedido cp where cp.sequencial_categoria_pedido = v.categoria)
