-- The participant as the collection returns it: name, address, number and district are not cut.
insert into tresk_nfe.temp_inscricao_estadual_0150
       (inscricao_estadual_dest, tipo_dest, id_entidade_dest, nome_dest, codigo_pais_dest, cnpj_dest, cpf_dest,
        codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest, bairro_dest, codigo_cliente)
values (:inscricao_estadual_dest, :tipo_dest, :id_entidade_dest, :nome_dest, :codigo_pais_dest,
        :cnpj_dest, :cpf_dest, :codigo_municipio_dest, :suframa_dest, :logradouro_dest,
        :numero_dest, :bairro_dest, :codigo_cliente)
