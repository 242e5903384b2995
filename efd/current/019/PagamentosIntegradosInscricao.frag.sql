  -- a payment form integrated with the automation names its intermediary too
  union
  select c.id_cupom, c.sequencial_categoria_pedido, f.cnpj_pagamento
    from cupons c
    join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
    join tresk_pdv.forma_pagamento f on f.id_forma_pagamento = r.id_forma_pagamento
   where f.pagamento_integrado_automacao = 1
