-- C172 of every item of the period's C100 list (pg_temp.efd_c100), in document and item order
-- (efd_ordem, numero_item, id_item_nota, as C170 lists the items), each item's rows as
-- Q_RegistroC172 gives them for it alone.
select 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn,
       s.numero_item, s.id_item_nota, d.efd_ordem
  from pg_temp.efd_nota_saida s
  join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
 where trim(s.modelo) = '01'
 order by d.efd_ordem, s.numero_item, s.id_item_nota
