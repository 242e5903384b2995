              when b.tipo_entidade = 'J' then trim(translate(b.rg_inscricao, '.-/', ''))
              else (select nullif(trim(r.inscricao_produtor), '')
                      from tresk_pec.propriedade_rural r
                     where r.id_propriedade_rural = b.id_propriedade_rural) end,
