-- Layout 016: the exits a return note returns, of the returning note's own company.
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_nfe.nota_fiscal dv on dv.id_nota_fiscal = d.id_nota_fiscal_devolucao
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = d.id_nota_fiscal_referenciada
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
           and s.codigo_empresa = dv.codigo_empresa
