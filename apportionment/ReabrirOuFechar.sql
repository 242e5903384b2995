select a.data_fechamento
  from tresk_fis.apuracao_icms a
 where a.id_apuracao_icms = :id_apuracao_icms
