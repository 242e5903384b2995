       cast(null as numeric) codigo_almoxarifado,
       cast(null as numeric) ind_prop,
       cast(null as numeric) cod_part
