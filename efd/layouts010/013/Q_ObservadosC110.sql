-- The places (efd_ordem) in the period's C100 list (pg_temp.efd_c100) of the documents with an
-- observation text: every one Q_RegistroC110 has lines for (it leaves out the cancelled ones and
-- the NFC-e, which may stand here).
select l.efd_ordem
  from pg_temp.efd_c100 l
 where exists (select 1 from tresk_fis.v_nota_entrada_icms e
                where e.id_nota_fiscal = l.id_nota_fiscal and nullif(trim(e.observacoes), '') is not null)
    or exists (select 1 from tresk_fis.v_nota_saida_icms s
                where s.id_nota_fiscal = l.id_nota_fiscal and nullif(trim(s.observacoes), '') is not null)
 order by l.efd_ordem
