     and m.origem = 'R'
