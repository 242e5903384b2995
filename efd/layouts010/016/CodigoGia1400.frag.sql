     -- the GIA code of the rural property's city, else of the participant's city
     and coalesce((select ci.codigo_gia
                     from tresk_pec.propriedade_rural r
                     join tresk_fin.cep ce on ce.cep = r.cep
                     join tresk_fin.cidade ci on ci.id_cidade = ce.codigo_cidade
                    where r.id_propriedade_rural = v.id_propriedade_rural),
                  v.codigo_gia_dest) is not null
