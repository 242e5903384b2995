-- Fiscal-printer exit notes of the listed companies in the period whose series no point-of-sale
-- device is set up with.
select /*PRG# 8819*/ n.sequencial_nota_saida
  from tresk_mat.nota_saida n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.sequencial_categoria_pedido
  left join tresk_fin.pdv p on p.serie_nota = n.serie
 where n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
   and c.efd_registroc400 = 1
   and c.livro_fiscal = 1
   and p.serie_nota is null
