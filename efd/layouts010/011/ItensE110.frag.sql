  select i.valor, h.tipo, h.estorno
