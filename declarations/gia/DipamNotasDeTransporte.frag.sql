-- DIPAM-B: the transport groups of the notes.
  union all
  select * from fretes
  union all
  select * from ctr_sem_frete
  union all
  select * from ctes
