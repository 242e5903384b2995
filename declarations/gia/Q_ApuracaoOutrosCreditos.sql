-- MS record 51, other credits by the first two characters of the sub-item code; the run writes
-- the first group only.
select '51' gia_tiponumero,
       tresk_fis.gia_numero(cast(left(h.codigo_subitem::text, 2) as numeric), 2) credito_codigo,
       tresk_fis.gia_valor(sum(case when h.tipo = 'C' and h.estorno = 0 then i.valor end)) valor
--#include ItensDoPeriodo
   and a.tipo = 'P'
   and i.valor > 0
--#include ItemDeHistoricoDaGia
 group by 2
 order by 2
