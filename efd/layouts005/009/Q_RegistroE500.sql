select /*PRG# 8819*/ 'E500' reg,
       0 ind_apur,
       to_char(cast(:data_inicial as date), 'ddmmyyyy') dt_ini,
       to_char(cast(:data_final as date), 'ddmmyyyy') dt_fim
