       case when o.tipo_entidade = 'J' then coalesce(tresk.cnpj_do_campo(o.cpf_cnpj, 'J'), ' ') else ' ' end cnpj,
