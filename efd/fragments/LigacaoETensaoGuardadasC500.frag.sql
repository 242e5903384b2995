-- The connection type and the voltage group as stored.
       cast(d.codigo_tipo_ligacao as text) tp_ligacao,
       trim(to_char(d.codigo_grupo_tensao, '00')) cod_grupo_tensao,
