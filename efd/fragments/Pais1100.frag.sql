  -- the destination country may be missing
  left join tresk_fis.pais p on p.id_pais = o.pais_destino
