-- The buyer's CPF or CNPJ of the coupon.
         v.cpf_cnpj,
