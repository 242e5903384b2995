       -- the output day is not before the start of the K230 line
       to_char(greatest(max(x.dia), cast(:data_inicial as date)), 'ddmmyyyy') dt_saida,
