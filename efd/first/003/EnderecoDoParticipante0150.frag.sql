-- The participant's entity, its country and its city
  join tresk_ven.entidade e on e.id_entidade = u.id_entidade_dest
  left join tresk_fis.pais pa on pa.id_pais = e.id_pais
  left join tresk_fin.cep p on p.cep = e.cep
  left join tresk_fin.cidade ci on ci.id_cidade = p.codigo_cidade
