       to_char(max(x.dia), 'ddmmyyyy') dt_saida,
