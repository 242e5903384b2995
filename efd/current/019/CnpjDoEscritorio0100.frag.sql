       case when o.tipo_entidade = 'J' and not tresk.cnpj_recusado(o.cpf_cnpj, true)
            then coalesce(nullif(translate(o.cpf_cnpj, '-./ ', ''), ''), ' ') else ' ' end cnpj,
