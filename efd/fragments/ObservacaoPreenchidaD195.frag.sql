-- An empty observation is not written.
 where nullif(t.descricao, '') is not null
