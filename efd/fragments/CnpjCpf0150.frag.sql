         case when d.tipo_entidade = 'J' or length(x.digitos) = 14 then coalesce(x.digitos, ' ') else ' ' end cnpj,
         case when d.tipo_entidade = 'F' and length(x.digitos) < 14 then x.digitos else ' ' end cpf,
