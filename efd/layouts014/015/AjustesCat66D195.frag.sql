-- Layouts 014 and 015 take the document's own observations alone.
),
todas as (
  select b.id_nota_fiscal, b.id_observacao_livro, b.descricao
    from obs b
