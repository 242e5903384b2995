-- Tax-book observations of a transport document: its own (those a CAT 66 adjustment names
-- come from the adjustment) and those of its CAT 66 adjustments.
with obs as (
  select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
    from pg_temp.efd_nota_entrada v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
  union
  select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
    from pg_temp.efd_nota_saida v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
),
todas as (
  select b.id_nota_fiscal, b.id_observacao_livro, b.descricao
    from obs b
   where not exists (select 1
                       from tresk_nfe.nota_fiscal_ajuste a
                      where a.id_nota_fiscal = b.id_nota_fiscal
                        and a.id_observacao_livro = b.id_observacao_livro
                        and a.tipo_ajuste = 'PC')
  union
  select a.id_nota_fiscal, o.id_observacao_livro, o.descricao
    from tresk_nfe.nota_fiscal_ajuste a
    join tresk_fis.observacao_livro o on o.id_observacao_livro = a.id_observacao_livro
   where a.id_nota_fiscal = :id_nota_fiscal
     and a.tipo_ajuste = 'PC'
)
select 'D195' reg,
       lpad(right(cast(t.id_observacao_livro as text), 6), 6, '0') cod_inf,
       substr(trim(replace(replace(t.descricao, chr(13), ' '), chr(10), ' ')), 1, 247) txt_compl,
       t.id_nota_fiscal,
       '#FIM#' fim,
       t.id_observacao_livro
  from todas t
 where t.descricao is not null
 order by t.id_observacao_livro
