     and i.data_bl between :data_inicial and :data_final
