       -- one line per range end, with its lowest number, within the 1700 line's range
       min(p.ini) num_doc_ini,
       p.fim num_doc_fim
  from pares p
 where p.ini >= :NUM_DOC_INI
   and p.fim <= :NUM_DOC_FIM
 group by p.fim
 order by min(p.ini)
