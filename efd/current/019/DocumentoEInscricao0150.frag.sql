         -- a CNPJ of 14 digits or of a legal entity, a CPF otherwise; the registration
         case when d.selecao = 2
              then case when length(x.digitos) = 14 or x.tipo = 'J' then x.digitos end
              else case when length(x.digitos) = 14 then x.digitos end
         end cnpj,
         case when d.selecao = 2
              then case when length(x.digitos) < 14 and x.tipo = 'F' then x.digitos end
              else case when length(x.digitos) < 14 then x.digitos end
         end cpf,
         case when upper(trim(d.rg_inscricao)) = 'ISENTO' then ' '
              when d.tipo_entidade = 'J' then coalesce(tresk.so_numero(d.rg_inscricao), ' ')
              when d.selecao = 2 then coalesce(trim(coalesce(
--#include InscricaoDoPecuarista0150
                       limit 1),
                     (select r.inscricao_produtor
                        from tresk_pec.propriedade_rural r
                       where r.id_entidade = d.id_entidade
                         and r.inscricao_produtor = d.inscricao_estadual_dest
                       order by r.id_propriedade_rural
                       limit 1))), ' ')
              else coalesce(nullif(translate(trim(coalesce(
--#include InscricaoDoPecuarista0150
                       limit 1),
                     (select r.inscricao_produtor
                        from tresk_pec.propriedade_rural r
                       where r.id_propriedade_rural = d.id_propriedade_rural))), '.-', ''), ''), ' ')
         end ie,
