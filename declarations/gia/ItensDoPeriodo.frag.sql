-- The adjustment items of the company's periods of these dates, with their period and history.
  from tresk_fis.apuracao_icms_item i
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.codigo_empresa = :codigo_empresa
   and a.data_inicial = :data_inicial
   and a.data_final = :data_final
