-- The participant staged for record 0150 with name, street, number and district cut to the
-- fields' sizes (100, 60, 10 and 60).
insert into tresk_nfe.temp_inscricao_estadual_0150
       (inscricao_estadual_dest, tipo_dest, id_entidade_dest, nome_dest, codigo_pais_dest, cnpj_dest, cpf_dest,
        codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest, bairro_dest, codigo_cliente)
values (:INSCRICAO_ESTADUAL_DEST, :TIPO_DEST, :ID_ENTIDADE_DEST, substr(cast(:NOME_DEST as text), 1, 100), :CODIGO_PAIS_DEST,
        :CNPJ_DEST, :CPF_DEST, :CODIGO_MUNICIPIO_DEST, :SUFRAMA_DEST, substr(cast(:LOGRADOURO_DEST as text), 1, 60),
        substr(cast(:NUMERO_DEST as text), 1, 10), substr(cast(:BAIRRO_DEST as text), 1, 60), :CODIGO_CLIENTE)
