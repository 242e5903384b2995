-- The accountant's e-mail: the entity whose document is the CPF, of up to 11 digits.
         where tresk.so_numero(x.cpf_cnpj) ~ '^[0-9]{1,11}$'
