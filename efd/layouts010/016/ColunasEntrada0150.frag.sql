         v.nome, v.codigo_municipio, cast(cl.codigo_cliente as text) codigo_cliente, v.rg_inscricao, n.cnpj_cpf_dest,
         n.inscricao_estadual_dest, n.id_propriedade_rural
