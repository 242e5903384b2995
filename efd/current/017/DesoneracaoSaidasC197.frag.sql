-- Layout 017 writes the exits' ICMS relief whatever the company books.
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.aliquota_desoneracao_icms > 0
           and s.valor_desoneracao_icms > 0
