       substr(translate(d.cpf_cnpj, '.-/ ', ''), 1, 14) cnpj_cpf_dest,
