-- C100 of layouts 003 and 004: the book date of an entry, and its category and model.
         case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end data_livro
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
