-- The CT-e type is not read: a document with a key is a normal CT-e; the municipalities as stored.
         0 tipo_cte,
         cast(null as text) chave_cte_ref,
         coalesce(cf.codigo_municipio_ibge, v.codigo_municipio) mun_destino,
         coalesce(ci.codigo_municipio_ibge, cc.codigo_municipio_ibge) mun_origem,
