-- The accounting office's e-mail; blanks only count as none.
select nullif(trim(e_mail), '') as e_mail
  from tresk_ven.entidade
 where id_entidade = :id_entidade
