-- The issued documents grouped by their municipalities and account too.
            v.valor_total, v.modalidade_frete, v.cod_obs, v.situacao_nfe, c.chave_acesso, cc.codigo_municipio_ibge,
            v.codigo_municipio, v.cod_cta_item, v.id_nota_fiscal
