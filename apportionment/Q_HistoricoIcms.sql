select h.id_historico_icms, h.descricao, h.codigo_subitem, h.descricao_fundamentacao_legal, h.tipo, h.estorno
  from tresk_fis.historico_icms h
 where h.id_historico_icms = :id_historico_icms
