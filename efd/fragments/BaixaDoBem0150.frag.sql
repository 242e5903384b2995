     -- not written off before the period
     and (b.data_baixa is null or b.data_baixa between :data_inicial and :data_final)
