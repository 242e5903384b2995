  -- under the obligation code of the period
  left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
