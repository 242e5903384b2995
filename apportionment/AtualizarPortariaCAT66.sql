call pkg_apuracao_icms.atualiza_portaria_cat66(:P_CODIGO_EMPRESA, :P_ID_APURACAO_ICMS, :P_DATA_INICIAL,
                                               :P_DATA_FINAL, :P_CONSOLIDAR_EMPRESA_CNPJ, :P_TIPO_NOTA)
