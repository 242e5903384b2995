call pkg_apuracao_icms.apurar_fundeinfra(:codigo_empresa, :p_data_inicio, :p_data_fim, :p_id_apuracao_icms,
                                         :p_id_apuracao_parcial, cast(:p_data_vencimento as date))
