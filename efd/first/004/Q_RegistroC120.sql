-- Import documents of an entry, per drawback act and import document of its items; the sums
-- are plain numbers of the values truncated item by item.
select /*PRG# 8819*/ 'C120' reg, cast(i.tipo_di as text) cod_doc_imp, i.numero_di num_doc_imp,
       sum(trunc(coalesce(i.valor_pis, 0), 2)) pis_imp,
       sum(trunc(coalesce(i.valor_cofins, 0), 2)) confins_imp,
       i.numero_acdraw num_acdraw
  from tresk_nfe.nota_fiscal n
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 0
   and c.efd_registroc120 = 1 and c.importacao = 1 and c.livro_fiscal = 1
   and (i.valor_pis > 0 or i.valor_cofins > 0)
 group by i.numero_acdraw, i.tipo_di, i.numero_di
 order by i.tipo_di, i.numero_di, i.numero_acdraw
