-- The CT-e type and the key it replaces; a city abroad has the code 9999999.
         coalesce(c.tipo_cte, 0) tipo_cte,
         case when c.id_cte_substituido is not null then c.chave_acesso_referenciado end chave_cte_ref,
         case when cf.uf = 'EX' then 9999999 else coalesce(cf.codigo_municipio_ibge, v.codigo_municipio) end mun_destino,
         case when ci.uf = 'EX' then 9999999 else coalesce(ci.codigo_municipio_ibge, cc.codigo_municipio_ibge) end mun_origem,
