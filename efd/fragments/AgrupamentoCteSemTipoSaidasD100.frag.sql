-- The municipality columns the issued documents are grouped by.
            cf.codigo_municipio_ibge, v.codigo_municipio, ci.codigo_municipio_ibge, cc.codigo_municipio_ibge
