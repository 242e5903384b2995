       case when r.tipo_entidade = 'J' and tresk.cnpj_recusado(r.cpf_cnpj, true) then ' '
            else substr(translate(r.cpf_cnpj, '.-/ ', ''), 1, 14) end cnpj_cpf_rem,
