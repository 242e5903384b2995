               coalesce(cast(e.cod_part as text), ' ') cod_part, coalesce(nullif(trim(e.modelo), ''), '55') cod_mod,
