  select v.id_nota_fiscal, v.observacoes
