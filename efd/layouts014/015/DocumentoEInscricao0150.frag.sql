         -- Layouts 014 and 015: entries as exits for CNPJ and CPF; the producer's registration
         -- on the entries only.
         case when d.selecao in (1, 2)
              then case when length(x.digitos) = 14 or x.tipo = 'J' then x.digitos end
              else case when length(x.digitos) = 14 then x.digitos end
         end cnpj,
         case when d.selecao in (1, 2)
              then case when length(x.digitos) < 14 and x.tipo = 'F' then x.digitos end
              else case when length(x.digitos) < 14 then x.digitos end
         end cpf,
         case when upper(trim(d.rg_inscricao)) = 'ISENTO' then ' '
              when d.tipo_entidade = 'J' then coalesce(tresk.so_numero(d.rg_inscricao), ' ')
              when d.selecao = 1 then coalesce(
--#include InscricaoDoPecuarista0150
                       limit 1), ' ')
              else ' '
         end ie,
