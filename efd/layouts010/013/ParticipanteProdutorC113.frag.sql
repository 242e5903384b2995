-- C113: a producer note's participant, its farm's where the farm has no CNPJ.
               case when nullif(trim(pr.cnpj), '') is null
                    then cast(ent.id_entidade as text) || '-' || coalesce(pr.inscricao_produtor, '')
                    else cast(ent.id_entidade as text) end,
