        select 'C113', cast(s.tipo_documento as text), cast(s.emitente as text), coalesce(cast(s.cod_part as text), ' '),
