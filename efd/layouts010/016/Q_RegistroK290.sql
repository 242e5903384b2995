-- Layout 016: one line per document and dates, however many process types its lines have.
select *
  from (select distinct k.*
          from (
--#include RegistroK290
               ) k) d
 order by d.cod_doc_op collate "C", d.dt_ini_op collate "C"
