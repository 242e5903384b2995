       case when :ultimo_processamento = 'S' and count(l.vl_item) > 0 then sum(l.vl_item)
--#include ValorItemInventario
