       -- 020 on: an alphanumeric CNPJ as record 0000 writes it, in upper case
       case when o.tipo_entidade = 'J' then coalesce(tresk.cnpj_do_campo(o.cpf_cnpj, 'J'), ' ') else ' ' end cnpj,
