-- Periods of the company, main or partial, that overlap the calendar month from :data_inicial
-- to :data_final.
select count(*) as quantidade
  from tresk_fis.apuracao_icms a
 where a.codigo_empresa = :codigo_empresa
   and a.tipo = 'P'
   and (:data_inicial between a.data_inicial and a.data_final
        or :data_final between a.data_inicial and a.data_final
        or a.data_inicial between :data_inicial and :data_final
        or a.data_final between :data_inicial and :data_final)
