    -- layout 016: the leftovers joined as in K230, so a line whose product has leftovers only on
    -- another start day goes
    left join sobras s on s.codigo_produto = d.codigo_produto
   where s.codigo_produto is null or s.data_programacao = d.inicio
