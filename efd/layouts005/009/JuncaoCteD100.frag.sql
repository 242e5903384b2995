    left join tresk_fis.cte c on c.sequencial_nota_saida = v.sequencial_nota
