-- The month after the company's latest period, main or partial, taken or not.
select (max(a.data_inicial) + interval '1 month')::date as data
  from tresk_fis.apuracao_icms a
 where a.codigo_empresa = :codigo_empresa
   and a.tipo = 'P'
