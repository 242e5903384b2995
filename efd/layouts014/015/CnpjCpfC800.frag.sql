-- The buyer's CPF or CNPJ, unless the coupon is cancelled, as the CNPJ rule writes it
-- (tresk.cnpj_do_campo): a legal person's text that is no CNPJ leaves the field blank.
       case when d.situacao_nfe = 'C' then null
            else tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade) end cnpj_cpf,
