     -- orders that are not joint
     and coalesce(o.producao_conjunta, 0) = 0
