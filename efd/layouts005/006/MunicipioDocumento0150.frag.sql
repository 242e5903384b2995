         coalesce(lpad(cast(d.codigo_municipio as text), 7, '0'), ' ') cod_mun,
