       -- the output day is not before the start of the K230 line
       to_char(greatest(max(cast(le.data_producao as date)), cast(:data_inicial as date)), 'ddmmyyyy') dt_saida,
