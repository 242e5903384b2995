-- The ST registrations of the participants of documents with ICMS ST, one row per state.
with docs as (
  select n.uf_dest uf_st, translate(n.inscricao_estadual_dest, '.-/', '') ie_st, n.id_nota_fiscal
--#include EntradasComSt0015
  union all
  select n.uf_dest, translate(n.inscricao_estadual_dest, '.-/', ''), n.id_nota_fiscal
--#include SaidasComSt0015
)
select /*PRG# 8424*/ '0015' reg, d.uf_st, d.ie_st
  from (select uf_st, ie_st, row_number() over (partition by uf_st order by id_nota_fiscal) r from docs) d
 where d.r = 1
 order by d.uf_st collate "C"
