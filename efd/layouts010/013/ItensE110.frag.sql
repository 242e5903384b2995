  select i.valor, coalesce(i.origem, 'M') origem, h.tipo, h.estorno
