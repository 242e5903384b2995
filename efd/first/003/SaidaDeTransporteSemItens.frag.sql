-- A transport exit of the record's note (not cancelled, D110 on) without service items.
          from tresk_mat.nota_saida s
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
         where s.sequencial_nota_saida = :sequencial_nota_saida
           and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod110 = 1
           and not exists (select 1 from tresk_mat.item_nota_servico i where i.sequencial_nota_saida = s.sequencial_nota_saida)
