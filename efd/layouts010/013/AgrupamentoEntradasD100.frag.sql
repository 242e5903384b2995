-- The received documents grouped by their municipalities and account too.
            v.valor_total, v.modalidade_frete, v.cod_obs, v.situacao_nfe, v.chave_acesso, v.municipio_origem_frete,
            v.municipio_destino_frete, v.cod_cta_item, v.id_nota_fiscal
