-- The observations of the exit rows, carriage returns as blanks.
  select v.id_nota_fiscal, o.id_observacao_livro, replace(o.descricao, chr(13), ' ')
