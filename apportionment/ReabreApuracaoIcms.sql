update tresk_fis.apuracao_icms
   set usuario_fechamento = null,
       data_fechamento = null
 where id_apuracao_icms in (select r.id_apuracao_icms_parcial
                              from tresk_fis.relacionamento_apuracao_icms r
                             where r.id_apuracao_icms_principal = :id_apuracao_icms
                            union
                            select cast(:id_apuracao_icms as numeric))
