               coalesce(cast(e.id_entidade as text), ' ') cod_part, coalesce(nullif(trim(e.modelo), ''), '55') cod_mod,
