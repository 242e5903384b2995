            else round(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2) end vl_item
