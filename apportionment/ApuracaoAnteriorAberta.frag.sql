select count(*) as quantidade
  from tresk_fis.apuracao_icms a
 where a.codigo_empresa = :codigo_empresa
   and a.id_apuracao_icms <> :id_apuracao_icms
   and a.tipo = 'P'
