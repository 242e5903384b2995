         case when x.tipo = 'J' then coalesce(x.digitos, ' ') else ' ' end cnpj,
         case when x.tipo = 'F' then coalesce(x.digitos, ' ') else ' ' end cpf,
