         -- layout 009 reads the country of the document
         v.codigo_municipio, v.cpf_cnpj, v.rg_inscricao, cast(cl.codigo_cliente as text) codigo_cliente,
         n.codigo_pais_dest
