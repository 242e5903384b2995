         v.codigo_municipio, v.cpf_cnpj, v.rg_inscricao, cast(cl.codigo_cliente as text) codigo_cliente,
         v.id_propriedade_rural
