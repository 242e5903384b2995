-- C113: the exits a return note returns.
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = d.id_nota_fiscal_referenciada
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
