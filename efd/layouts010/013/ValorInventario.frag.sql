       case when :ultimo_processamento = 'S'
            then coalesce(sum(l.vl_item), round(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2))
            else round(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2) end vl_item,
--#include ColunasInventario
