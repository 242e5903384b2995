-- The observations of the entry rows, as stored.
  select v.id_nota_fiscal, o.id_observacao_livro, o.descricao
