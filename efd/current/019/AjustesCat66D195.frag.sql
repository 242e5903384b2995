-- Those a CAT 66 adjustment names come from the adjustment, with those of its other CAT 66 adjustments.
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
