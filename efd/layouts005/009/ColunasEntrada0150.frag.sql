         v.nome, v.codigo_municipio, cast(cl.codigo_cliente as text) codigo_cliente, v.rg_inscricao, v.cpf_cnpj,
         n.codigo_pais_dest
