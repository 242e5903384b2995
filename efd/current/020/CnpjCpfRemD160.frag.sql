       -- 020 on: an alphanumeric CNPJ as record 0000 writes it, in upper case
       substr(tresk.cnpj_do_campo(r.cpf_cnpj, r.tipo_entidade), 1, 14) cnpj_cpf_rem,
