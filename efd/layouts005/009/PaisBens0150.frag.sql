         lpad(coalesce(nullif(trim(b.codigo_pais_dest), ''), '1058'), 5, '0'),
