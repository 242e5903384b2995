       to_char(max(cast(le.data_producao as date)), 'ddmmyyyy') dt_saida,
