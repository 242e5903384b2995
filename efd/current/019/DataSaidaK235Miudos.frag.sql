         -- the date of the last production, not before the range
         to_char(greatest(coalesce(t.data_producao, c.data_abate), cast(:data_inicial as date)), 'ddmmyyyy') dt_saida,
