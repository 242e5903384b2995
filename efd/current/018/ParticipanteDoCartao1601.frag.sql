  select eo.codigo_entidade cod_part,
