-- The cities where the service starts and ends, else the company's and the stored one; the largest account.
         coalesce(ci.codigo_municipio_ibge, cc.codigo_municipio_ibge) mun_orig,
         coalesce(cf.codigo_municipio_ibge, v.codigo_municipio) mun_dest, max(v.cod_cta_item) cod_cta,
