    left join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota
