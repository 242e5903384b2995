-- Record E116: the obligation of the period
select /*PRG# 8819*/ 'E116' reg,
       o.codigo_obrigacao codigo_icms_recolher,
       a.imposto_recolher,
       to_char(a.data_vencimento_recolher, 'ddmmyyyy') data_vencimento,
       a.codigo_receita_efd codigo_receita,
       ' ' numero_processo,
       ' ' origem_processo,
       ' ' descricao_resumida_processo,
       ' ' descricao_complementar,
       to_char(a.data_final, 'mmyyyy') mes_ano
  from tresk_fis.apuracao_icms a
  left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
 where a.id_apuracao_icms = :id_apuracao_icms
--#include ImpostoDevidoE116
