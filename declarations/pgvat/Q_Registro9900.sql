-- The record types written, with their line counts (key 2).
select '9900' reg, k.caracter, cast(trunc(k.numero) as text) numero
  from tresk.clausula_in k
 where k.chave = 2
   and k.numero > 0
 order by k.caracter collate "C"
