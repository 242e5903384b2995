-- The accountant's e-mail comes from any entity whose document, read as a number, is the
-- accountant's CPF (a CNPJ with leading zeros included); else from the office's entity.
         where tresk.so_numero(x.cpf_cnpj) ~ '^[0-9]+$'
