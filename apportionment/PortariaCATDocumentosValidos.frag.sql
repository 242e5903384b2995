     and v.cfop is not null
     and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
