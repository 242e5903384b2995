  -- layout 016: own warehouses merged (warehouse 0, given out as none) unless they hold a
  -- related participant
  select case when coalesce(cod_part, 0) <> 0 then codigo_almoxarifado else 0 end codigo_almoxarifado, cod_item, descricao, unid, qtd,
         vl_unit, vl_item, ind_prop, cod_part
    from produtos
  union all
  select case when coalesce(cod_part, 0) <> 0 then codigo_almoxarifado else 0 end, cod_item, descricao, unid, qtd,
         vl_unit, vl_item, ind_prop, cod_part
    from materiais
  union all
  select codigo_almoxarifado, cod_item, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part from salvos
