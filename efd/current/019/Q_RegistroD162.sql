-- The goods documents that the freights of an issued transport bill carry.
--#include ColunasD162
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota_saida
                             and f.id_entidade_remetente is not null
                             and f.id_entidade_destinatario is not null
  join tresk_fis.v_nota_saida_icms c on c.sequencial_nota_saida = f.sequencial_nota_saida
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.situacao_nfe not in ('C', 'G')
 order by c.sequencial_nota, c.id_nota_fiscal
