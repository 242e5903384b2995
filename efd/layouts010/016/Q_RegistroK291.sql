-- Layout 016: the joint production document's lines summed per product; the quantity less the
-- leftovers taken from the quantity rounded to three decimals.
select k.reg, k.cod_item, sum(k.qtde) qtde, sum(round(k.qtde, 3) - k.qtde_sobra) qtde_enc
  from (
--#include RegistroK291
       ) k
 group by k.reg, k.cod_item
 order by k.cod_item collate "C"
