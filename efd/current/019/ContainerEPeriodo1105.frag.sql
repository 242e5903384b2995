       -- the period goes with the line, for the cancelled rule of record 1110
       min(c.id_container) id_container,
       a.id_apuracao_icms
