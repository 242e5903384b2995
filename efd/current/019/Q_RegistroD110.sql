--#include ColunasD110
  from pg_temp.efd_nota_saida v
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.modelo = '07'
   and v.situacao_nfe not in ('C', 'G')
 order by v.numero_item, v.id_item_nota
