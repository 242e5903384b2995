-- The entry item of a G130 document, once per asset registered from it.
select /*PRG# 8819*/ 'G140' reg,
--#include NumeroItemG140
--#include ItemG140
  from tresk_fis.bem b
  join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
  join tresk_fis.v_nota_entrada_icms v on v.id_item_nota = ie.id_item_nota
 where v.id_nota_fiscal = :ID_NOTA_FISCAL
--#include ItemG140Filtro
