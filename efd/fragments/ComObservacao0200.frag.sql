     -- the document has book observations
     and exists (select 1 from tresk_fis.observacao_livro o
                  where o.id_nota_fiscal = v.id_nota_fiscal and o.descricao is not null)
