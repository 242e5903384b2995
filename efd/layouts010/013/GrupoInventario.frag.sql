 group by l.cod_item, substr(l.descricao, 1, 200), trim(l.unid), l.codigo_almoxarifado, l.ind_prop, l.cod_part
