         -- the date of the last requisition, also before the range
         to_char(max(r.data_atendimento::date), 'ddmmyyyy') dt_saida,
