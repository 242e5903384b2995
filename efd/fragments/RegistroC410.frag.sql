-- PIS and COFINS of the documents of a Z reduction (every situation): always one row.
--#include ItensDaReducaoZ
select 'C410' reg,
       replace(to_char(trunc(sum(i.valor_pis), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(sum(i.valor_cofins), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
  from itens i
