    -- the leftovers of the line's product and start day; a line without any keeps its quantity
    left join sobras s on s.codigo_produto = d.codigo_produto and s.data_programacao = d.inicio
