         v.data_emissao, v.data_saida_entrada dt_a_p, v.valor_total, v.identificador_frete, v.cod_obs,
