-- An observation of blanks alone is not written.
 where nullif(trim(t.descricao), '') is not null
