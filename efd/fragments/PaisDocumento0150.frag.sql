         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0') cod_pais,
