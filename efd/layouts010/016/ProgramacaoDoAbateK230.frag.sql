             and coalesce(x.producao_conjunta, 0) = 0
