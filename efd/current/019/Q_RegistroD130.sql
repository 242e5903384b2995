--#include ColunasD130
  from pg_temp.efd_nota_saida v
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota_saida
  left join tresk_fin.cidade cc on cc.id_cidade = f.id_cidade_coleta
  left join tresk_fin.cidade ce on ce.id_cidade = f.id_cidade_entrega
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.modelo in ('08', '8B')
   and v.situacao_nfe not in ('C', 'G')
 order by 5, 6, 7, 8
