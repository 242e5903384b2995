-- The cities where the service starts and ends.
    left join tresk_fin.cidade ci on ci.id_cidade = c.id_cidade_inicio_prestacao
    left join tresk_fin.cidade cf on cf.id_cidade = c.id_cidade_fim_prestacao
