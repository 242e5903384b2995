         + case when m.origem = 'R' then 0 else coalesce(m.valor, 0) end valor
