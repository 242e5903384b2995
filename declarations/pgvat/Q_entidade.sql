-- The participant's registration on file, for the registration check.
select coalesce(nullif(nullif(trim(translate(e.rg_inscricao, '.-/', '')), ''), 'ISENTO'), ' ') ie,
       e.uf
  from tresk_ven.entidade e
 where e.id_entidade = :id_entidade
