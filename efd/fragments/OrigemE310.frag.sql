       -- the rows of the state with their adjustment sums
       d.id_apuracao_icms,
       cast(d.uf as text) uf
--#include AjustesDifalE310
 where d.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
   and d.uf = cast(:uf as text)
 group by d.id_apuracao_icms, d.uf
union all
