            v.data_saida_entrada, v.valor_total, v.cod_obs, v.id_nota_fiscal, v.situacao_nfe, v.cod_cta_item
