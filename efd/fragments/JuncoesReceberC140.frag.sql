-- The receivable titles of an exit note, with their kind.
          join tresk_fin.relacionamento_titulo_receber rt on rt.sequencial_nota_saida = s.sequencial_nota
          join tresk_fin.titulo_receber t on t.sequencial_titulo_receber = rt.sequencial_titulo_receber
          left join tresk_fin.especie_titulo es on es.sequencial_especie_titulo = t.sequencial_especie_titulo
