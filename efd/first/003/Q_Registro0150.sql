-- The participants as the registration pass left them.
select /*PRG# 8424*/ '0150' reg, x.*
  from (select distinct t.id_entidade_dest cod_part, t.nome_dest nome, t.codigo_pais_dest cod_pais, t.cnpj_dest cnpj,
               t.cpf_dest cpf, t.inscricao_estadual_dest ie, t.codigo_municipio_dest cod_mun, t.suframa_dest suframa,
               t.logradouro_dest "end", t.numero_dest num, t.bairro_dest bairro
          from tresk_nfe.temp_inscricao_estadual_0150 t) x
 order by cast(x.cod_part as numeric)
