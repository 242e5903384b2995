     and coalesce(o.producao_conjunta, 0) = 0
