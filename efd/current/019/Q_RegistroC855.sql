-- Tax-book observations of a coupon.
with obs as (
  select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
    from pg_temp.efd_nota_entrada v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.cod_sit not in ('02', '03', '04', '05')
  union
  select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
    from pg_temp.efd_nota_saida v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.modelo <> '65'
)
select 'C855' reg,
       lpad(right(cast(o.id_observacao_livro as text), 6), 6, '0') cod_inf,
       substr(replace(replace(o.descricao, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       '#FIM#' fim,
       o.id_nota_fiscal,
       o.id_observacao_livro
  from obs o
 where o.descricao is not null
 order by o.id_observacao_livro
