                    and c.data_referencia between :data_inicial and :data_final)
