         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL) r
