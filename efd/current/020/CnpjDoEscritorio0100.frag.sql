       -- 020 on: an alphanumeric CNPJ as record 0000 writes it, in upper case
       case when o.tipo_entidade = 'J' then coalesce(tresk.so_cnpj(o.cpf_cnpj), ' ') else ' ' end cnpj,
