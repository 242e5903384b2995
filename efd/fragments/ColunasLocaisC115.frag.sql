-- C115 from the collecting CPF to the delivery CPF, each cut to its field size.
       case when s.tipo_pessoa_empresa = 'F'
            then coalesce(substr(tresk.cnpj_do_campo(s.cnpj_empresa, 'F'), 1, 11), ' ') else ' ' end cpf_col,
       coalesce(lpad(cast(cc.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_col,
       case when s.tipo_entidade = 'J' then coalesce(substr(tresk.cnpj_do_campo(s.cpf_cnpj, 'J'), 1, 14), ' ') else ' ' end cnpj_entg,
       case when s.tipo_entidade <> 'E' then coalesce(substr(tresk.so_numero(s.rg_inscricao), 1, 14), ' ') else ' ' end ie_entg,
       case when s.tipo_entidade = 'F' then coalesce(substr(tresk.cnpj_do_campo(s.cpf_cnpj, 'F'), 1, 11), ' ') else ' ' end cpf_entg,
