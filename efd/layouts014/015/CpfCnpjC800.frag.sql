-- The buyer's CPF or CNPJ of the coupon, and its person type, which tells a CPF from a CNPJ.
         v.cpf_cnpj, v.tipo_entidade,
