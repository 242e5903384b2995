       coalesce(substr(tresk.cnpj_do_campo(r.cpf_cnpj, r.tipo_entidade), 1, 14), ' ') cnpj_cpf_rem,
