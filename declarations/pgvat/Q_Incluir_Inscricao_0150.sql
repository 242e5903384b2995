insert into tresk_nfe.temp_inscricao_estadual_0150_pgvat
       (inscricao_estadual_dest, id_entidade_dest, tipo_dest, nome_dest, codigo_pais_dest, cnpj_dest, cpf_dest,
        codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest, bairro_dest, codigo_cliente, uf_dest, cep,
        fone)
values (:inscricao_estadual_dest, :id_entidade_dest, :tipo_dest, :nome_dest, :codigo_pais_dest, :cnpj_dest,
        :cpf_dest, :codigo_municipio_dest, :suframa_dest, :logradouro_dest, :numero_dest, :bairro_dest,
        :codigo_cliente, :uf_dest, :cep, :fone)
