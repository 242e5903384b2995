-- A coupon whose electronic situation is "C" keeps only its model, situation, number, SAT number and key.
                            coalesce(d.situacao_nfe = 'C', false) vazio) x
