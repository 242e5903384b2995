-- Production orders of the period, one line per order number and item.
--#include ColunasK230
  from pkg_bloco_k.ppl_k230(cast(:data_inicial as date), cast(:data_final as date), cast(:codigo_empresa as numeric)) k
--#include OrdemK230
