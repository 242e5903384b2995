select 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn
  from pg_temp.efd_nota_saida s
 where s.id_item_nota = :ID_ITEM_NOTA
   and trim(s.modelo) = '01'
