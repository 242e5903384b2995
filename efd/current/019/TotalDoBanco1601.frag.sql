  having sum(m.valor) > 0
