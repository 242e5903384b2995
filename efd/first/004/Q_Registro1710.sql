-- The cancelled contingency documents and the voided NF-e and CT-e ranges within one 1700
-- sequence, per range end.
with d as (
  select n.numero_documento ini,
--#include ContingenciaCancelada1710
  union all
  select u.numero_inicial, u.numero_final
    from tresk_mat.inutilizacao_nfe u
   where u.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and cast(u.data_criacao as date) between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
  union all
  select u.numero_inicial, u.numero_final
    from tresk_mat.inutilizacao_cte u
   where u.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and cast(u.data_criacao as date) between cast(:DATA_INICIAL as date) and cast(:DATA_FINAL as date)
)
select /*PRG# 8819*/ '1710' reg, cast(min(d.ini) as text) num_doc_ini, cast(d.fim as text) num_doc_fim
  from d
 where d.ini >= :NUM_DOC_INI and d.fim <= :NUM_DOC_FIM
 group by d.fim
 order by min(d.ini)
