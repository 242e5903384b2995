-- Whether an entry's tax amounts count (1) or go to "other" (0): a livestock entry (origem 'FE')
-- counts only when the company prints its tax in the books or the note is a return booked with
-- its tax. Needs the entry view `v`, its note `nf` and the company's parameters `pp`.
    cross join lateral (
      select case when coalesce(v.origem, '') <> 'FE' or coalesce(pp.imprime_imposto_livros, 1) <> 0
                       or nf.imprime_nota_devolucao <> 0 then 1 else 0 end conta) r
