-- An earlier open period of the company, main or partial.
select count(*) as quantidade
  from tresk_fis.apuracao_icms a
 where a.codigo_empresa = :codigo_empresa
   and a.id_apuracao_icms <> :id_apuracao_icms
   and a.tipo = 'P'
   and a.data_final < :data_inicial
   and a.data_fechamento is null
