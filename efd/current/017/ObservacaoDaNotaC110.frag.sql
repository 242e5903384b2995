  from (select e.id_nota_fiscal, trim(coalesce(e.observacoes, 'NOTA SUPRIMENTOS REFERENCIADA')) observacoes
