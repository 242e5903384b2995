         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
           and coalesce(trim(s.modelo), '') <> '65') r
