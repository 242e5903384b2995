         case when d.tipo_entidade = 'E' then ' ' else coalesce(lpad(cast(d.codigo_municipio as text), 7, '0'), ' ') end cod_mun,
