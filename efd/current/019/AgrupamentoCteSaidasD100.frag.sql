-- The CT-e columns the issued documents are grouped by.
            c.tipo_cte, c.id_cte_substituido, c.chave_acesso_referenciado, cf.uf, cf.codigo_municipio_ibge,
            v.codigo_municipio, ci.uf, ci.codigo_municipio_ibge, cc.codigo_municipio_ibge
