-- The notes a return note returns: those of its own company.
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = d.id_nota_fiscal_devolucao
          join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = d.id_nota_fiscal_referenciada
                                      and r.codigo_empresa = n.codigo_empresa
