         where tresk.so_numero(x.cpf_cnpj) ~ '^[0-9]+$'
