       coalesce(substr(tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade), 1, 14), ' ') cnpj_cpf_dest,
