         lpad(coalesce(nullif(trim(d.codigo_pais_dest), ''), '1058'), 5, '0') cod_pais,
