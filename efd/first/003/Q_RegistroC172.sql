select /*PRG# 8424*/ 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn
  from tresk_nfe.item_nota i
  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal and n.tipo_documento = 1
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
 where i.id_item_nota = :id_item_nota and c.efd_registroc172 = 1 and c.livro_fiscal = 1
