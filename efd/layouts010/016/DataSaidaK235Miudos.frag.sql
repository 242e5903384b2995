         -- the output day is not before the start of the K230 line
         greatest(max(w.dia), cast(:data_inicial as date)) dt_saida,
