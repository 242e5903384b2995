   cross join lateral (select trim(translate(d.cpf_cnpj, '.-/', '')) digitos) x
