-- The buyer's CPF or CNPJ, unless the coupon is cancelled.
       case when d.situacao_nfe = 'C' then null else d.cpf_cnpj end cnpj_cpf,
