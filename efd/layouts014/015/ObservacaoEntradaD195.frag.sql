-- The observations of the entry rows, carriage returns as blanks.
  select v.id_nota_fiscal, o.id_observacao_livro, replace(o.descricao, chr(13), ' ') descricao
