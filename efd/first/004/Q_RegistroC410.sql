-- PIS and COFINS of the items of the reduction's documents: always one row, empty sums when
-- the day has no such item.
select /*PRG# 8819*/ 'C410' reg,
       replace(to_char(trunc(sum(i.valor_pis), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(sum(i.valor_cofins), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
  from tresk_fis.reducao_z z
  join tresk_fin.pdv p on p.sequencial_pdv = z.sequencial_pdv
  join tresk_mat.nota_saida ns on ns.serie = p.serie_nota
  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = ns.id_nota_fiscal and n.data_emissao = z.data and n.tipo_documento = 1
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
 where z.id_reducao_z = :id_reducao_z
   and c.efd_registroc400 = 1 and c.livro_fiscal = 1
