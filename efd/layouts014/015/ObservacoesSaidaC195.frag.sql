           and s.cod_sit not in ('02', '03', '04', '05')
           and trim(s.modelo) <> '65'
           and nullif(ob.descricao, '') is not null
         group by s.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
       ) o
