-- The sale note of the coupon, to tell whether it names a printer.
                 join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota
