  -- the stock and stored rows
  select cod_item, descricao, unid, qtd, vl_unit, vl_item from produtos
  union all
  select cod_item, descricao, unid, qtd, vl_unit, vl_item from materiais
  union all
  select cod_item, descricao, unid, qtd, vl_unit, vl_item from salvos
