-- The ST registrations of the participants of documents with ICMS ST, one row per state, with
-- what the registration check needs.
with docs as (
  select n.uf_dest uf_st, translate(n.inscricao_estadual_dest, '.-/', '') ie_st, n.id_nota_fiscal, n.tipo_dest,
         n.id_entidade_dest, n.origem
--#include EntradasComSt0015
  union all
  select n.uf_dest, translate(n.inscricao_estadual_dest, '.-/', ''), n.id_nota_fiscal, n.tipo_dest,
         n.id_entidade_dest, n.origem
--#include SaidasComSt0015
)
select /*PRG# 8424*/ d.uf_st, d.ie_st id_st, d.tipo_dest, d.id_entidade_dest, d.origem
  from (select docs.*, row_number() over (partition by uf_st order by id_nota_fiscal) r from docs) d
 where d.r = 1
 order by d.uf_st collate "C"
