-- Production orders of the period that make by-products, one line per order number and item.
--#include ColunasK230
  from pkg_bloco_k.ppl_k230_miudos(cast(:data_inicial as date), cast(:data_final as date), cast(:codigo_empresa as numeric)) k
--#include OrdemK230
