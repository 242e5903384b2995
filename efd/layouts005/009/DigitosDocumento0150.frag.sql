   cross join lateral (select tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade) digitos,
                              tresk.tipo_participante(d.cpf_cnpj, d.tipo_entidade) tipo) x
