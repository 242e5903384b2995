-- The period's entry items of the company group summed by participant's state: the book's
-- values as the item grid shows them.
-- Read from the view's sums' form, the same rows in a plan that parallel workers share: sums
-- keep no row order.
select v.uf,
--#include SomasGrade
  from tresk_fis.v_nota_entrada_icms_soma v
 where v.data_saida_entrada between :DATA_INICIAL and :DATA_FINAL
--#include GrupoDaEmpresa
 group by v.uf
 order by v.uf collate "C"
