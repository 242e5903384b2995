--#include ColunasD110
  from tresk_fis.v_nota_saida_icms v
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.modelo = '07'
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by v.numero_item, v.id_item_nota
