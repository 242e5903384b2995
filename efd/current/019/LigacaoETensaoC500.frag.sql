-- The connection type and the voltage group, for a bill of energy or gas whose document is no electronic one of an entry.
       case when d.codigo_tipo_ligacao > 0 and (d.tipo_documento = 1 or d.modelo <> '66')
            then cast(d.codigo_tipo_ligacao as text) else ' ' end tp_ligacao,
       case when d.codigo_tipo_ligacao > 0 and (d.tipo_documento = 1 or d.modelo <> '66')
            then trim(to_char(d.codigo_grupo_tensao, '00')) else ' ' end cod_grupo_tensao,
