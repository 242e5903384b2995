   cross join lateral (select tresk.cnpj_do_campo(d.cnpj_cpf_dest, d.tipo_entidade) digitos,
                              tresk.tipo_participante(d.cnpj_cpf_dest, d.tipo_entidade) tipo) x
    left join lateral (select trim(r.inscricao_produtor) inscricao
                         from tresk_pec.pecuarista pc
                         join tresk_pec.propriedade_rural r
                           on r.id_entidade = pc.id_entidade and tresk.so_numero(r.cnpj) = tresk.so_numero(pc.cnpj)
                        where pc.id_entidade = d.id_entidade
                          and nullif(trim(pc.cnpj), '') is not null
                        order by r.id_propriedade_rural
                        limit 1) pf on true
    left join lateral (select trim(r.inscricao_produtor) inscricao
                         from tresk_pec.propriedade_rural r
                        where r.id_propriedade_rural = d.id_propriedade_rural) pd on true
    left join lateral (select trim(r.inscricao_produtor) inscricao
                         from tresk_pec.propriedade_rural r
                        where r.id_entidade = d.id_entidade
                          and r.inscricao_produtor = d.inscricao_estadual_dest
                        order by r.id_propriedade_rural
                        limit 1) pi on true
