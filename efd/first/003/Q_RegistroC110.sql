-- The text for the tax authority of one document issued by another party.
select /*PRG# 8424*/ 'C110' reg,
       to_char(mod(n.id_nota_fiscal, 1000000), 'FM000000') cod_inf,
       trim(tresk.tira_acento(n.informacoes_adicionais_fisco)) txt_compl,
       n.id_nota_fiscal
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
 where n.id_nota_fiscal = :id_nota_fiscal
   and nullif(trim(n.informacoes_adicionais_fisco), '') is not null
   and coalesce(ce.efd_registroc110, cs.efd_registroc110) = 1
   and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
   and n.situacao <> 'C'
