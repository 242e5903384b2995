select 'E250' reg,
       coalesce(o.codigo_obrigacao, ' ') codigo_icms_recolher,
--#include ImpostoARecolherE250
       to_char(s.data_vencimento_recolher, 'ddmmyyyy') data_vencimento,
       coalesce(s.codigo_receita_efd, ' ') codigo_receita,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(a.data_final, 'mmyyyy') mes_ano
  from tresk_fis.apuracao_icms_st s
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
  left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = s.id_tabela_obrigacao_icms
 where s.id_apuracao_icms_st = :id_apuracao_icms_st
 group by o.codigo_obrigacao, s.data_vencimento_recolher, s.codigo_receita_efd, a.data_final
