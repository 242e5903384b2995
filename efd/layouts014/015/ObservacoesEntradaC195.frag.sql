           and e.cod_sit not in ('02', '03', '04', '05')
           and nullif(ob.descricao, '') is not null
         group by e.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
        union
        select s.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
          from pg_temp.efd_nota_saida s
          join tresk_fis.observacao_livro ob on ob.id_nota_fiscal = s.id_nota_fiscal
