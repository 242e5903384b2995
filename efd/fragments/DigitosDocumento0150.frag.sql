   cross join lateral (select tresk.cnpj_do_campo(d.cnpj_cpf_dest, d.tipo_entidade) digitos) x
