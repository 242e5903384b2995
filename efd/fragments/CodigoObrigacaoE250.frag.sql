  left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = s.id_tabela_obrigacao_icms
