       case when a.data_inicial >= date '2024-01-01' then '018' else '017' end cod_ver,
