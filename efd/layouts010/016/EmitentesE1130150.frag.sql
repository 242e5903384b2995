      -- the issuers that record E113 names
      or e.id_entidade in (select d.id_entidade_emitente
                             from tresk_fis.historico_icms_doc d
                             join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms_item = d.id_apuracao_icms_item
                             join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                             left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = d.modelo
                            where i.id_apuracao_icms = :id_apuracao_icms
                              and coalesce(i.origem, 'M') <> 'U'
                              and h.efd_gia = 1
                              and coalesce(m.codigo, ' ') not in ('63', '65'))
