-- The payable titles of an entry note, by its due dates, with their kind.
          join tresk_mat.vencimentos_nota v on v.sequencial_nota_entrada = e.sequencial_nota
          join tresk_fin.titulo_pagar t on t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
          left join tresk_fin.especie_titulo es on es.sequencial_especie_titulo = t.sequencial_especie_titulo
