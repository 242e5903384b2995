     and (b.data_baixa is null or b.data_baixa not between :data_inicial and :data_final)
