-- One note with its entry or exit category and the category's document model
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
  left join tresk_fis.modelo_documento_efd m
         on m.id_modelo_documento_efd = coalesce(ce.id_modelo_documento_efd, cs.id_modelo_documento_efd)
 where n.id_nota_fiscal = :id_nota_fiscal
