              when b.tipo_entidade = 'J' then trim(translate(b.rg_inscricao, '.-/', '')) end,
