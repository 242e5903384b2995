-- An earlier period closed after this one was last computed.
select count(*) as quantidade
  from tresk_fis.apuracao_icms a
 where a.codigo_empresa = :codigo_empresa
   and a.id_apuracao_icms <> :id_apuracao_icms
   and a.tipo = 'P'
   and a.data_final < :data_inicial
   and a.data_fechamento > :data_apuracao
