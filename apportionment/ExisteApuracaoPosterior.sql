-- A later closed period of the company.
select count(*) as quantidade
  from tresk_fis.apuracao_icms a
 where a.codigo_empresa = :codigo_empresa
   and a.id_apuracao_icms <> :id_apuracao_icms
   and a.tipo = 'P'
   and a.data_inicial > :data_final
   and a.data_fechamento is not null
