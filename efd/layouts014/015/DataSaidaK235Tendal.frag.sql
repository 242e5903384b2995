       -- the date of the last lot, also before the range
       to_char(max(le.data_producao::date), 'ddmmyyyy') dt_saida,
