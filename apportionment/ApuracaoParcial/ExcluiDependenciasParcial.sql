call tresk_fis.exclui_dependencias_parcial(:P_ID_APURACAO_PARCIAL, :P_ID_APURACAO_ICMS)
