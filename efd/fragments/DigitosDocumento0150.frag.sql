   cross join lateral (select trim(translate(d.cnpj_cpf_dest, '.-/', '')) digitos) x
