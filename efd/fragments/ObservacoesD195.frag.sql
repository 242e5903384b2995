-- The observations of the document's entry and exit rows in use.
        select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
          from tresk_fis.v_nota_entrada_icms v
          join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and v.cod_sit not in ('02', '03', '04', '05')
        union all
        select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
          from tresk_fis.v_nota_saida_icms v
          join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and v.cod_sit not in ('02', '03', '04', '05')
