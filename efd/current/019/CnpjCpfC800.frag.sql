-- The buyer's CPF or CNPJ is not written.
       ' ' cnpj_cpf,
