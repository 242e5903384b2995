       substr(translate(r.cpf_cnpj, '.-/ ', ''), 1, 14) cnpj_cpf_rem,
