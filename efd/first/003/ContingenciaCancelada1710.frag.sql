         -- contingency documents of the listed companies cancelled in the period, with their range end
         tresk_nfe.sequencia_contingencia(cast(:DATA_INICIAL as date), cast(:DATA_FINAL as date), n.numero_documento,
                                          n.codigo_empresa, n.serie, n.id_param_nfe_contingencia) fim
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
   where n.forma_emissao in (2, 5) and n.situacao = 'C'
     and coalesce(ce.efd_registroc100, cs.efd_registroc100) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.tipo_documento = 0 then greatest(n.data_saida_entrada, n.data_emissao) else n.data_emissao end
         between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
