-- MS record 03, the ICMS substitution: nine zero amounts, under the condition of record 02.
select '03' gia_tiponumero,
       repeat('000000000000000', 9) valores
 where exists (select 1
--#include ItensDoPeriodo
                  and a.tipo = 'P'
                  and i.valor > 0
--#include ItemDeHistoricoDaGia
               )
