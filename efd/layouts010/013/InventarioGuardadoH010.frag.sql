         i.qtd, i.vl_unit, i.vl_item, coalesce(i.ind_prop, 0) ind_prop, i.cod_part
