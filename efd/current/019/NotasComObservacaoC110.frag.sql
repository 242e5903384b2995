           and nullif(trim(e.observacoes), '') is not null
