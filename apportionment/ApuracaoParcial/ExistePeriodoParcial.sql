/*PRG# 8794*/
select count(*) as quantidade
  from tresk_fis.apuracao_icms a
 where a.codigo_empresa = :CODIGO_EMPRESA
   and a.tipo = 'P'
   and a.id_apuracao_icms <> :ID_APURACAO_ICMS
   and exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                where r.id_apuracao_icms_parcial = a.id_apuracao_icms)
   and (cast(:DATA_INICIAL as date) between a.data_inicial and a.data_final
        or cast(:DATA_FINAL as date) between a.data_inicial and a.data_final
        or a.data_inicial between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
        or a.data_final between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date))
