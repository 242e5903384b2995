-- The month before the period, when the company has no main period of it (the row whose
-- balance the summary carries) but has a period before that month; no row otherwise.
select to_char(m.mes, 'MM/YYYY') as mes_anterior
  from (select cast(cast(:data_inicial as date) - interval '1 month' as date) as mes) m
 where not exists (select 1
                     from tresk_fis.apuracao_icms a
                    where a.codigo_empresa = :codigo_empresa
                      and a.data_inicial = m.mes
                      and a.id_apuracao_icms not in (select r.id_apuracao_icms_parcial
                                                       from tresk_fis.relacionamento_apuracao_icms r))
   and exists (select 1
                 from tresk_fis.apuracao_icms a
                where a.codigo_empresa = :codigo_empresa
                  and a.tipo = 'P'
                  and a.data_inicial < m.mes)
