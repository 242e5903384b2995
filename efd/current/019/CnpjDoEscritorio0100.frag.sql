       case when o.tipo_entidade = 'J'
            then coalesce(nullif(translate(o.cpf_cnpj, '-./ ', ''), ''), ' ') else ' ' end cnpj,
