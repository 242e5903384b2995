         case when d.tipo_entidade = 'J' then coalesce(x.digitos, ' ') else ' ' end cnpj,
         case when d.tipo_entidade = 'F' then coalesce(x.digitos, ' ') else ' ' end cpf,
