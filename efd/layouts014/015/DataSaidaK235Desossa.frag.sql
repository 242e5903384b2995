       -- the date of the last weighing, also before the range
       to_char(p.data_pesagem, 'ddmmyyyy') dt_saida,
