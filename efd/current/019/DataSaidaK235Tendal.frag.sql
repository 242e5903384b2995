       -- the date of the last lot, not before the range
       to_char(greatest(max(le.data_producao::date), cast(:data_inicial as date)), 'ddmmyyyy') dt_saida,
