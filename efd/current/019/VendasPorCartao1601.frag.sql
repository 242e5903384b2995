         x.cnpj_intermediador,
         x.cnpj_pagamento
    from (select k.id_entidade_operadora, k.cnpj_intermediador, k.cnpj_pagamento, sum(k.valor) tot_venda
            from cartoes k
           group by k.id_entidade_operadora, k.cnpj_intermediador, k.cnpj_pagamento) x
