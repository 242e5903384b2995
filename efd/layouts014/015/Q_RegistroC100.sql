-- The goods documents of the period, entries and exits of every situation (cancelled, denied
-- and voided ones with their values blank), one row per document with the plain sums of its
-- items; then the voided NF-e and NFC-e numbers of the period.
(
--#include RegistroC100
)
union all
-- voided NF-e numbers of the company: the operation as voided, else by the series of the
-- company's sales parameters
(select 'C100', cast(coalesce(u.indicador_operacao,
                              case when u.serie in (x.serie, x.serie_devolucao_entrada, x.serie_dev_materia_prima, x.serie_nfse)
                                   then 1
                                   when u.serie in (x.serie_materia_prima, x.serie_devolucao_saida) then 0
                                   else 1 end) as text),
        '0', ' ', '55', '05', u.serie, substr(cast(u.numero as text), 1, 9),
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        0, 0, null, null, null, null
   from pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(cast(:data_inicial as date), cast(:data_final as date)) u
   left join tresk_ven.parametros p on p.codigo_empresa = u.codigo_empresa
  -- the series columns are read by name: a suite without them has no series to compare
  cross join lateral (select to_jsonb(p) ->> 'serie' serie,
                             to_jsonb(p) ->> 'serie_devolucao_entrada' serie_devolucao_entrada,
                             to_jsonb(p) ->> 'serie_dev_materia_prima' serie_dev_materia_prima,
                             to_jsonb(p) ->> 'serie_nfse' serie_nfse,
                             to_jsonb(p) ->> 'serie_materia_prima' serie_materia_prima,
                             to_jsonb(p) ->> 'serie_devolucao_saida' serie_devolucao_saida) x
  where u.codigo_empresa = :codigo_empresa
  order by u.serie, u.numero)
union all
-- voided NFC-e numbers of the company
(select 'C100', '1', '0', ' ', '65', '05', u.serie, substr(cast(u.numero as text), 1, 9),
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        0, 0, null, null, null, null
   from pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(cast(:data_inicial as date), cast(:data_final as date)) u
  where u.codigo_empresa = :codigo_empresa
  order by u.serie, u.numero)
