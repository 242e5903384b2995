-- Tax-book observations of a transport document in use.
select 'D195' reg,
       lpad(right(cast(t.id_observacao_livro as text), 6), 6, '0') cod_inf,
       substr(replace(substr(replace(t.descricao, chr(13), ' '), 1, 247), chr(10), ' '), 1, 247) txt_compl,
       t.id_nota_fiscal
  from (select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
          from tresk_fis.v_nota_entrada_icms v
          join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and v.cod_sit not in ('02', '03', '04', '05')
        union all
        select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
          from tresk_fis.v_nota_saida_icms v
          join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and v.cod_sit not in ('02', '03', '04', '05')) t
 where nullif(t.descricao, '') is not null
 group by t.id_nota_fiscal, t.id_observacao_livro, t.descricao
 order by t.id_observacao_livro
