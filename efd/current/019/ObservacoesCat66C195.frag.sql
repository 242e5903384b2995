-- C195: the observations of the CAT 66 adjustments, before the notes they are read for.
        union
        -- the observations of the document's CAT 66 adjustments
        select a.id_nota_fiscal, ob.id_observacao_livro, ob.descricao,
               max(case when a.id_apuracao_icms is not null then ob.id_observacao_livro else 0 end)
          from tresk_nfe.nota_fiscal_ajuste a
          join tresk_fis.observacao_livro ob on ob.id_observacao_livro = a.id_observacao_livro
