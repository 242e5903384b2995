         i.qtd, i.vl_unit, i.vl_item, cast(null as integer) ind_prop, cast(null as numeric) cod_part
