-- The NFC-e mark and the model of C100.
               coalesce(d.modelo, '65') = '65' modelo_65,
               case when d.modelo in ('01', '1B', '04', '55', '65') then d.modelo else '55' end cod_mod
