  -- dated by the bill of lading or by the registration of the export, as the period says
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
 where ((a.utiliza_data_averbacao_1100 = 0 and i.data_bl between :data_inicial and :data_final)
        or (a.utiliza_data_averbacao_1100 = 1 and i.data_averbacao_sd between :data_inicial and :data_final))
