         case when b.tipo_entidade <> 'E' then lpad(cast(b.codigo_municipio as text), 7, '0') end,
