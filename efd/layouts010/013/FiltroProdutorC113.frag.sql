-- C113: the producer notes of the settled purchase.
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
