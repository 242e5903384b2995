-- The cancelled documents issued in contingency, per range end.
with d as (
  select n.numero_documento,
--#include ContingenciaCancelada1710
)
select /*PRG# 8424*/ '1710' reg, cast(min(d.numero_documento) as text) num_doc_ini, cast(d.fim as text) num_doc_fim
  from d
 group by d.fim
 order by min(d.numero_documento)
