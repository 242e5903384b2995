         -- the output day is not before the start of the K230 line
         greatest(max(g.dia), cast(:data_inicial as date)) dt_saida, sum(g.peso) peso_entrada_desossa
