-- The goods notes that the freights of an issued transport bill carry, one line per note.
--#include ColunasD162
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota
  join tresk_ven.entidade r on r.id_entidade = f.id_entidade_remetente
  join tresk_ven.entidade d on d.id_entidade = f.id_entidade_destinatario
  join tresk_fis.v_nota_saida_icms c on c.sequencial_nota = f.sequencial_nota_saida
 where v.id_nota_fiscal = :id_nota_fiscal
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by c.sequencial_nota, c.id_nota_fiscal
