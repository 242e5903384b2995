-- The municipalities of origin and destination and the account of an issued document.
         cc.codigo_municipio_ibge mun_orig, v.codigo_municipio mun_dest, v.cod_cta_item cod_cta,
