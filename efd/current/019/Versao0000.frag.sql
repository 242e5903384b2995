       case when a.data_inicial >= date '2025-01-01' then '019' else '018' end cod_ver,
