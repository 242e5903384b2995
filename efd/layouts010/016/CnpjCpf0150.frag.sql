         -- entries: the document's own number decides between CNPJ and CPF
         case when d.selecao = 1 then case when length(x.digitos) = 14 then x.digitos else ' ' end
              when x.tipo = 'J' or length(x.digitos) = 14 then coalesce(x.digitos, ' ') else ' ' end cnpj,
         case when d.selecao = 1 then case when length(x.digitos) < 14 then x.digitos else ' ' end
              when x.tipo = 'F' and length(x.digitos) < 14 then x.digitos else ' ' end cpf,
         -- anyone but a legal person is registered as a rural producer: the farm that bears the
         -- farmer's own CNPJ, else the farm the document names
