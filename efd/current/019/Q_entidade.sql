-- The participant's own registration, for the registration check of records 0015 and 0150.
-- An exempt participant ("ISENTO") has no registration to write, and nothing to reject.
select coalesce(nullif(nullif(trim(translate(e.rg_inscricao, '.-/', '')), ''), 'ISENTO'), ' ') id_st,
       e.uf uf_st,
       case when upper(trim(e.rg_inscricao)) = 'ISENTO' then 1 else 0 end isento
  from tresk_ven.entidade e
 where e.id_entidade = :id_entidade
