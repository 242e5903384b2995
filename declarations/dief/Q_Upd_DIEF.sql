-- Keeps the answers of the declaration on the period, with the generation stamp.
update tresk_fis.apuracao_icms
   set usuario_geracao_dief = :usuario,
       data_geracao_dief = cast(:data_geracao as timestamp),
       tipo_declaracao_dief = :tipo_declaracao_dief,
       tipo_tributacao_imposto_dief = cast(:tipo_tributacao_imposto_dief as numeric),
       forma_tributacao_imposto_dief = cast(:forma_tributacao_imposto_dief as numeric),
       tipo_contribuinte_dief = cast(:tipo_contribuinte_dief as numeric),
       troca_municipio_dief = cast(:troca_municipio_dief as numeric),
       nome_contador_dief = :nome_contador_dief,
       cpf_contador_dief = :cpf_contador_dief,
       crc_contador_dief = :crc_contador_dief,
       email_contador_dief = :email_contador_dief,
       telefone_contador_dief = :telefone_contador_dief,
       uf_contador_dief = :uf_contador_dief,
       gera_dados_ano_anterior = cast(:gera_dados_ano_anterior as numeric)
 where id_apuracao_icms = cast(:id_apuracao_icms as numeric)
