         v.nome, v.codigo_municipio, cast(v.codigo_cliente as text), v.rg_inscricao, n.cnpj_cpf_dest,
         n.inscricao_estadual_dest, n.id_propriedade_rural
