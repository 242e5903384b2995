       case when d.tipo_entidade = 'J' and tresk.cnpj_recusado(d.cpf_cnpj, true) then ' '
            else substr(translate(d.cpf_cnpj, '.-/ ', ''), 1, 14) end cnpj_cpf_dest,
