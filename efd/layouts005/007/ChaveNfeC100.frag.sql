       case when t.cod_mod = '55' and (cast(:data_inicial as date) >= date '2012-04-01' or t.emitente = 0)
