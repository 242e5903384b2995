-- C170 of layouts 003 and 004: the model and situation of the document, and its items.
         case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end cod_mod,
         case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end cod_sit
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m
           on m.id_modelo_documento_efd = coalesce(ce.id_modelo_documento_efd, cs.id_modelo_documento_efd)
   where n.id_nota_fiscal = :id_nota_fiscal
     and coalesce(ce.efd_registroc170, cs.efd_registroc170) = 1
     and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
),
i as (
  select it.*, d.tipo_documento,
