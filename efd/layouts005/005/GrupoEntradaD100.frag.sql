            v.valor_total, v.identificador_frete, v.cod_obs, v.situacao_nfe, v.chave_acesso, v.id_nota_fiscal
