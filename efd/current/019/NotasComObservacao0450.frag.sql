     and v.observacoes is not null
