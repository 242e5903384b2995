select /*PRG# 8819*/ 'K100' reg,
       to_char(cast(:data_inicial as date), 'ddmmyyyy') dt_ini,
       to_char(cast(:data_final as date), 'ddmmyyyy') dt_fin
