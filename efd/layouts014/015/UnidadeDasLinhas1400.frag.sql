  -- the lines are always split by unit
  select x.cod_item, x.mun, x.valor, x.unidade_medida
