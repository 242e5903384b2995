         max(w.dia) dt_saida,
