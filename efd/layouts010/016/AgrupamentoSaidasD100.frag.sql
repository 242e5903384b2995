-- The issued documents grouped by the cities of the service, not by account.
            v.valor_total, v.modalidade_frete, v.cod_obs, v.situacao_nfe, c.chave_acesso, cc.codigo_municipio_ibge,
            ci.codigo_municipio_ibge, cf.codigo_municipio_ibge, v.codigo_municipio, v.id_nota_fiscal
