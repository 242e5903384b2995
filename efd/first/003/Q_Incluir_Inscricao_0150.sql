insert /*PRG# 8424*/ into tresk_nfe.temp_inscricao_estadual_0150
       (inscricao_estadual_dest, tipo_dest, id_entidade_dest, nome_dest, codigo_pais_dest, cnpj_dest, cpf_dest,
        codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest, bairro_dest, codigo_cliente)
values (:INSCRICAO_ESTADUAL_DEST, :TIPO_DEST, :ID_ENTIDADE_DEST, :NOME_DEST, :CODIGO_PAIS_DEST, :CNPJ_DEST, :CPF_DEST,
        :CODIGO_MUNICIPIO_DEST, :SUFRAMA_DEST, :LOGRADOURO_DEST, :NUMERO_DEST, :BAIRRO_DEST, :CODIGO_CLIENTE)
