       -- the document items of the period's adjustment lines
       di.valor_ajuste vl_aj_item,
       d.chave_acesso chv_doce
  from tresk_fis.historico_icms_doc_itens di
  join tresk_fis.historico_icms_doc d on d.id_historico_icms_doc = di.id_historico_icms_doc
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms_item = d.id_apuracao_icms_item
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = d.modelo
 where i.id_apuracao_icms = :ID_APURACAO_ICMS
