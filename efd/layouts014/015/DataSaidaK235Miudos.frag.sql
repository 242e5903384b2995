         -- the date of the last production as stored, also before the range
         to_char(coalesce(t.data_producao, c.data_abate), 'ddmmyyyy') dt_saida,
