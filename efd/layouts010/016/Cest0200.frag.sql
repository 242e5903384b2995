       -- Layout 016: the CEST "9999999" is written empty
       coalesce(case when (select x.inicio_vigencia_codigo_cest from tresk.config_tresk x limit 1) <= :data_inicial
                     then nullif(nullif(replace(g.cest, '.', ''), ''), '9999999') end, ' ') cest,
