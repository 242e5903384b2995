-- The access key of C100: NF-e and NFC-e from April 2012, or own issues.
       case when t.cod_mod in ('55', '65') and (cast(:data_inicial as date) >= date '2012-04-01' or t.emitente = 0)
