        select 'C113', cast(s.tipo_documento as text), cast(s.emitente as text), coalesce(cast(s.id_entidade as text), ' '),
