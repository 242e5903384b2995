         v.nome, v.codigo_municipio, cast(v.codigo_cliente as text), v.rg_inscricao, v.cpf_cnpj,
         n.codigo_pais_dest
