         v.data_saida_entrada, v.valor_total, v.cod_obs, v.situacao_nfe, v.id_nota_fiscal, null,
