-- A return note lists the notes it returns whatever their company.
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = d.id_nota_fiscal_referenciada
