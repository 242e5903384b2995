-- The participant's own registration, for the registration check of records 0015 and 0150.
select coalesce(nullif(nullif(trim(translate(e.rg_inscricao, '.-/', '')), ''), 'ISENTO'), ' ') id_st,
       e.uf uf_st
  from tresk_ven.entidade e
 where e.id_entidade = :id_entidade
