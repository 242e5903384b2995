       -- 020 on: an alphanumeric CNPJ as record 0000 writes it, in upper case
       substr(tresk.so_cnpj(r.cpf_cnpj), 1, 14) cnpj_cpf_rem,
