select /*PRG# 8819*/ distinct '0150' reg, n.id_entidade_dest cod_part, n.nome_dest nome, n.codigo_pais_dest cod_pais,
       n.cnpj_dest cnpj, n.cpf_dest cpf, n.inscricao_estadual_dest ie, n.codigo_municipio_dest cod_mun,
       n.suframa_dest suframa, n.logradouro_dest "END", n.numero_dest num, n.bairro_dest bairro
  from tresk_nfe.temp_inscricao_estadual_0150 n
 order by n.id_entidade_dest
