-- The state's obligation, written also when nothing is due.
select /*PRG# 8819*/ 'E250' reg,
       o.codigo_obrigacao codigo_icms_recolher,
       sum(s.imposto_recolher) imposto_recolher,
       to_char(s.data_vencimento_recolher, 'ddmmyyyy') data_vencimento,
       s.codigo_receita_efd codigo_receita,
       ' ' numero_processo,
       ' ' origem_processo,
       ' ' descricao_resumida_processo,
       ' ' descricao_complementar,
       to_char(a.data_final, 'mmyyyy') mes_ano
  from tresk_fis.apuracao_icms_st s
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
--#include CodigoObrigacaoE250
 where s.id_apuracao_icms_st = :id_apuracao_icms_st
 group by o.codigo_obrigacao, s.data_vencimento_recolher, s.codigo_receita_efd, a.data_final
