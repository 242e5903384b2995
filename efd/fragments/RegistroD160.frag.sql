--#include ColunasD160
  from tresk_fis.v_nota_saida_icms v
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota
  join tresk_ven.entidade r on r.id_entidade = f.id_entidade_remetente
  left join tresk_fin.cep rp on rp.cep = r.cep
  left join tresk_fin.cidade rc on rc.id_cidade = rp.codigo_cidade
  join tresk_ven.entidade d on d.id_entidade = f.id_entidade_destinatario
  left join tresk_fin.cep dp on dp.cep = d.cep
  left join tresk_fin.cidade dc on dc.id_cidade = dp.codigo_cidade
 where v.id_nota_fiscal = :id_nota_fiscal
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by 3, 6
