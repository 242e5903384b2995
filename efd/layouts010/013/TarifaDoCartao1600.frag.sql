  join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
