         v.data_emissao, greatest(v.data_saida_entrada, v.data_emissao), v.valor_total, v.identificador_frete, v.cod_obs,
