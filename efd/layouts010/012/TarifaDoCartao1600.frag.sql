  -- a payment counts only when its own operator is the fee's
  join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
                                 and t.id_cartao_operadora = r.id_cartao_operadora
