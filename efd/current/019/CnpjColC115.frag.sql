       case when s.tipo_pessoa_empresa = 'J' and not tresk.cnpj_recusado(s.cnpj_empresa, true)
            then coalesce(substr(nullif(translate(s.cnpj_empresa, '.-/', ''), ''), 1, 14), ' ') else ' ' end cnpj_col,
