  -- the stock and stored rows, with warehouse, ownership and participant
  select codigo_almoxarifado, cod_item, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part from produtos
  union all
  select codigo_almoxarifado, cod_item, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part from materiais
  union all
  select codigo_almoxarifado, cod_item, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part from salvos
