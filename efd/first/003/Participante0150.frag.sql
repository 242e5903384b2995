-- A participant's code, name, country, documents, registration, city and SUFRAMA
       cast(u.id_entidade_dest as text) cod_part,
       substr(trim(e.nome), 1, 100) nome,
       to_char(coalesce(pa.codigo_bacen, 1058), 'FM00000') cod_pais,
       -- by the person type on the document, else on the entity, else by the text
       case when tresk.tipo_participante(u.cnpj_cpf_dest, coalesce(u.tipo_dest, e.tipo_entidade)) = 'J'
            then tresk.cnpj_do_campo(u.cnpj_cpf_dest, coalesce(u.tipo_dest, e.tipo_entidade)) end cnpj,
       case when tresk.tipo_participante(u.cnpj_cpf_dest, coalesce(u.tipo_dest, e.tipo_entidade)) = 'F'
            then tresk.cnpj_do_campo(u.cnpj_cpf_dest, coalesce(u.tipo_dest, e.tipo_entidade)) end cpf,
       case when upper(trim(u.inscricao_estadual_dest)) = 'ISENTO' then null
            when u.tipo_dest = 'J' then translate(u.inscricao_estadual_dest, '.-/', '') end ie,
       case when u.tipo_dest <> 'E' then to_char(ci.codigo_municipio_ibge, 'FM0000000') end cod_mun,
       to_char(cast(nullif(tresk.so_numero(e.suframa), '') as numeric), 'FM000000000') suframa,
