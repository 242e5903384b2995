   cross join lateral (select nullif(trim(translate(d.cpf_cnpj, '.-/', '')), '') digitos) x
