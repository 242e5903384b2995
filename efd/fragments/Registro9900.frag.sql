  -- the counts per record type the run kept
  from tresk.clausula_in c
 where c.chave = 2
   and c.numero > 0
 order by c.caracter collate "C"
