-- The period's exit items of the company group summed by participant's state: the book's
-- values as the item grid shows them. A consumer sale without a participant's state is made in
-- the company's own state.
-- Read from the view's sums' form, the same rows in a plan that parallel workers share: sums
-- keep no row order.
select coalesce(nullif(btrim(v.uf), ''), v.uf_empresa) as uf,
--#include SomasGrade
  from tresk_fis.v_nota_saida_icms_soma v
 where v.data_emissao between :DATA_INICIAL and :DATA_FINAL
--#include GrupoDaEmpresa
 group by coalesce(nullif(btrim(v.uf), ''), v.uf_empresa)
 order by coalesce(nullif(btrim(v.uf), ''), v.uf_empresa) collate "C"
