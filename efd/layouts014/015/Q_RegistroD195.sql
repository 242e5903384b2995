-- Tax-book observations of a transport document's entry and exit rows, not cancelled; carriage
-- returns become blanks in the inner selection and line feeds in the outer one, cut to 247
-- characters without trimming.
with obs as (
  select v.id_nota_fiscal, o.id_observacao_livro, replace(o.descricao, chr(13), ' ') descricao
    from pg_temp.efd_nota_entrada v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
  union
  select v.id_nota_fiscal, o.id_observacao_livro, replace(o.descricao, chr(13), ' ')
    from pg_temp.efd_nota_saida v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
)
select 'D195' reg,
       lpad(right(cast(t.id_observacao_livro as text), 6), 6, '0') cod_inf,
       substr(replace(t.descricao, chr(10), ' '), 1, 247) txt_compl,
       t.id_nota_fiscal,
       t.id_observacao_livro
  from obs t
 where t.descricao is not null
 order by t.id_observacao_livro
