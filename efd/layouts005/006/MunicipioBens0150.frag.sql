         lpad(cast(b.codigo_municipio as text), 7, '0'),
