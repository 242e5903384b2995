       -- the date of the last weighing, not before the range
       to_char(greatest(p.data_pesagem, cast(:data_inicial as date)), 'ddmmyyyy') dt_saida,
