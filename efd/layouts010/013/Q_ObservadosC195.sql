-- The places (efd_ordem) in the period's C100 list (pg_temp.efd_c100) of the documents with a
-- tax-book observation: every one Q_RegistroC195 has lines for.
select l.efd_ordem
  from pg_temp.efd_c100 l
 where exists (select 1 from tresk_fis.observacao_livro o where o.id_nota_fiscal = l.id_nota_fiscal)
 order by l.efd_ordem
