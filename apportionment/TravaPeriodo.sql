-- The period's state as stored, compared with what a window shows of it; the row stays locked
-- until the transaction of the action that depends on it ends.
select a.data_fechamento is not null as fechada,
       a.data_fechamento is not distinct from cast(:data_fechamento as timestamp(0)) as fechamento_igual,
       a.data_apuracao is not distinct from cast(:data_apuracao as timestamp(0)) as apuracao_igual
  from tresk_fis.apuracao_icms a
 where a.id_apuracao_icms = :id_apuracao_icms
   for update
