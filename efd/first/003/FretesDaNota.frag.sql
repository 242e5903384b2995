-- The freight bills of one exit transport note, with their collection and delivery cities
  from tresk_mat.nota_saida s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = s.sequencial_nota_saida
  left join tresk_fin.cidade co on co.id_cidade = f.id_cidade_coleta
  left join tresk_fin.cidade ce on ce.id_cidade = f.id_cidade_entrega
 where s.sequencial_nota_saida = :sequencial_nota_saida
