   where f.producao_conjunta = 0
     and coalesce(f.tipo_processo, ' ') <> 'B'
