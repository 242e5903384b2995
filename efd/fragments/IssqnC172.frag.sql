-- ISSQN of an item of a model 01 exit: declared with zero amounts.
select 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn
  from tresk_fis.v_nota_saida_icms s
 where s.id_item_nota = :ID_ITEM_NOTA
   and trim(s.modelo) = '01'
