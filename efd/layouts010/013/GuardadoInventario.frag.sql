  select distinct cast(null as numeric) codigo_material, i.codigo_almoxarifado, i.cod_item, i.descricao, i.unid,
         i.qtd, i.vl_unit, i.vl_item, coalesce(i.ind_prop, 0) ind_prop, i.cod_part
