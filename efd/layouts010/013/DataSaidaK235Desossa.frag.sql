         max(g.dia) dt_saida, sum(g.peso) peso_entrada_desossa
