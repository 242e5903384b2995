  -- the carcass of each quarter and its product, that of the cattle species
  join tresk_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = q.id_carcaca_pesagem
  join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
  join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
  join tresk_ven.produto c on c.sequencial_produto = eg.sequencial_produto
