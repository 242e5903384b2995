-- Layout 002: one line per import entry, from its header.
select /*PRG# 8424*/ 'C120' reg, '1' cod_doc_imp, cast(n.numero_documento as text) num_doc_imp,
       replace(to_char(trunc(n.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') pis_imp,
       replace(to_char(trunc(n.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') cofins_imp
  from tresk_nfe.nota_fiscal n
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 0
   and c.efd_registroc120 = 1 and c.livro_fiscal = 1
   and (n.valor_pis > 0 or n.valor_cofins > 0)
