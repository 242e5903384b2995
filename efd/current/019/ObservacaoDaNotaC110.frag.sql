  from (select e.id_nota_fiscal, trim(e.observacoes) observacoes
