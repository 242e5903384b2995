  -- with a destination country
  join tresk_fis.pais p on p.id_pais = o.pais_destino
