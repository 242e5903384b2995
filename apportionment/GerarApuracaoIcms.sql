call pkg_apuracao_icms.gerar_apuracao_icms(:p_codigo_empresa, :p_data_inicio, :p_data_final, :p_id_apuracao_icms,
                                           :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)
