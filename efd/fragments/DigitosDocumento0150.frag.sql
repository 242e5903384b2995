   cross join lateral (select tresk.cnpj_do_campo(d.cnpj_cpf_dest, d.tipo_entidade) digitos,
                              tresk.tipo_participante(d.cnpj_cpf_dest, d.tipo_entidade) tipo) x
