-- Layouts 005 to 007 take the document's registration as it was typed, mask included: the field
-- carries its digits only (14 at most).
select r.reg, r.uf_st, r.id_st
  from (select distinct d.reg, d.uf_st, substr(tresk.so_numero(d.id_st), 1, 14) id_st
          from (
--#include Registro0015
               ) d) r
 order by r.uf_st collate "C", r.id_st collate "C"
