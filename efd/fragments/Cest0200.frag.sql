       -- the CEST from the start of its validity on
       coalesce(case when (select x.inicio_vigencia_codigo_cest from tresk.config_tresk x limit 1) <= :data_inicial
                     then nullif(replace(g.cest, '.', ''), '') end, ' ') cest,
