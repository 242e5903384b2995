     and lp.tipo_processo <> 'B'
