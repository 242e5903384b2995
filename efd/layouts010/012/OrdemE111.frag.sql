 order by h.id_historico_icms, i.id_apuracao_icms_item
