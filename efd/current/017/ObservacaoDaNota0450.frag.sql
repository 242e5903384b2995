  select v.id_nota_fiscal, coalesce(v.observacoes, 'NOTA SUPRIMENTOS REFERENCIADA') observacoes
