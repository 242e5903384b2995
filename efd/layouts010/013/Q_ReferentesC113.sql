-- The places (efd_ordem) in the period's C100 list (pg_temp.efd_c100) of the documents that
-- may have C113 lines: every source of Q_RegistroC113 starts from a return note, the entry note
-- of a livestock settlement or of its complement, or a manual exit of a point of sale.
select l.efd_ordem
  from pg_temp.efd_c100 l
 where exists (select 1 from tresk_nfe.nota_fiscal_devolucao d where d.id_nota_fiscal_devolucao = l.id_nota_fiscal)
    or exists (select 1
                 from tresk_mat.nota_entrada ne
                where ne.id_nota_fiscal = l.id_nota_fiscal
                  and (exists (select 1 from tresk_pec.acerto a where a.sequencial_nota_entrada = ne.sequencial_nota_entrada)
                       or exists (select 1 from tresk_pec.acerto_nota_fiscal c
                                   where c.sequencial_nota_entrada = ne.sequencial_nota_entrada)))
    or exists (select 1 from tresk_mat.nota_saida ns
                where ns.id_nota_fiscal = l.id_nota_fiscal and ns.origem = 'M' and ns.sequencial_pdv is not null)
 order by l.efd_ordem
