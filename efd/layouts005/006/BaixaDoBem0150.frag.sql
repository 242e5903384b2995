     and not coalesce(b.data_baixa between :data_inicial and :data_final, false)
