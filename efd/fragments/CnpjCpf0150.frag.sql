         case when x.tipo = 'J' or length(x.digitos) = 14 then coalesce(x.digitos, ' ') else ' ' end cnpj,
         case when x.tipo = 'F' and length(x.digitos) < 14 then x.digitos else ' ' end cpf,
