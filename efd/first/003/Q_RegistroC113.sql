-- The document itself as the referenced document of a return (entries of origin 'DS', exits 'DE').
select /*PRG# 8424*/ 'C113' reg, cast(n.tipo_documento as text) ind_oper, cast(n.emitente as text) ind_emit,
       cast(n.id_entidade_dest as text) cod_part, coalesce(trim(m.codigo), '55') cod_mod, n.serie ser,
       substr(cast(n.numero_documento as text), 1, 9) num_doc, to_char(n.data_emissao, 'DDMMYYYY') dt_doc
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
  left join tresk_fis.modelo_documento_efd m
         on m.id_modelo_documento_efd = coalesce(ce.id_modelo_documento_efd, cs.id_modelo_documento_efd)
 where n.id_nota_fiscal = :id_nota_fiscal
   and coalesce(ce.efd_registroc113, cs.efd_registroc113) = 1
   and ((n.tipo_documento = 0 and n.origem = case when cast(:cod_ver as text) = '002' then 'DE' else 'DS' end)
        or (n.tipo_documento = 1 and n.origem = 'DE'))
