    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
