       case when s.tipo_pessoa_empresa = 'J'
            then coalesce(substr(tresk.cnpj_do_campo(s.cnpj_empresa, 'J'), 1, 14), ' ') else ' ' end cnpj_col,
