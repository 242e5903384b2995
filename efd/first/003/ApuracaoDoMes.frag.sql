     -- an apportionment of a listed company for exactly the period's month
     and a.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and a.data_inicial = cast(:data_inicial as date)
     and a.data_final = cast(date_trunc('month', cast(:data_final as date)) + interval '1 month - 1 day' as date)
