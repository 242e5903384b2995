-- A transport entry of the record's note, not cancelled, its category listing D110.
          from tresk_mat.nota_entrada n
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
         where n.sequencial_nota_entrada = :sequencial_nota_entrada
           and coalesce(n.situacao, ' ') <> 'C' and c.efd_registrod110 = 1
