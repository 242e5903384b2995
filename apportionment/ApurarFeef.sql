call pkg_apuracao_icms.apurar_feef(:codigo_empresa, :p_data_inicio, :p_data_fim, :p_id_apuracao_icms,
                                   :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)
