-- The buyer's CPF or CNPJ, unless the coupon is cancelled. A legal person's text that is no CNPJ
-- (tresk.cnpj_recusado) leaves the field blank, rather than its letters in the number.
       case when d.situacao_nfe = 'C' then null
            when coalesce(d.tipo_entidade, 'J') not in ('F', 'E') and tresk.cnpj_recusado(d.cpf_cnpj, true) then ' '
            else d.cpf_cnpj end cnpj_cpf,
