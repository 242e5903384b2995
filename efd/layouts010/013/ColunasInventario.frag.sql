       l.codigo_almoxarifado,
       l.ind_prop,
       l.cod_part
