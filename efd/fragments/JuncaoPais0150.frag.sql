    left join tresk_fis.pais p on p.id_pais = e.id_pais
