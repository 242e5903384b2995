                     -- the registration of the farm that bears the farmer's own CNPJ
                     (select r.inscricao_produtor
                        from tresk_pec.pecuarista pc
                        join tresk_pec.propriedade_rural r
                          on r.id_entidade = pc.id_entidade and tresk.so_cnpj(r.cnpj) = tresk.so_cnpj(pc.cnpj)
                       where pc.id_entidade = d.id_entidade
                       order by r.id_propriedade_rural
