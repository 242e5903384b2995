         -- the date of the last requisition, not before the range
         to_char(greatest(max(r.data_atendimento::date), cast(:data_inicial as date)), 'ddmmyyyy') dt_saida,
