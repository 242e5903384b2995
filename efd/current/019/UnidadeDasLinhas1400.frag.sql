  -- with lista_unidade_medida 'S' the lines are split by unit
  select x.cod_item, x.mun, x.valor,
         case when cast(:lista_unidade_medida as text) = 'S' then x.unidade_medida end unidade_medida
