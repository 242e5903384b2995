     and ((coalesce(a.utiliza_data_averbacao_1100, 0) = 0 and i.data_bl between :data_inicial and :data_final)
          or (a.utiliza_data_averbacao_1100 = 1 and i.data_averbacao_sd between :data_inicial and :data_final))
