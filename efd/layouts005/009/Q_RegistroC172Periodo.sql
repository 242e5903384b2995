-- C172 of the items of every document of the period's C100 list (pg_temp.efd_c100), in document
-- order (efd_ordem, the last column) and within a document in the order of its exit items in
-- C170; each item's row as Q_RegistroC172 gives it for that item alone.
select 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn,
       -- not written
       s.id_item_nota,
       d.efd_ordem
  from tresk_fis.v_nota_saida_icms s
  join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
 where trim(s.modelo) = '01'
 order by d.efd_ordem, s.numero_item, s.id_item_nota
