                          e.data_emissao, e.data_saida_entrada, e.valor_total, e.forma_pagamento, e.origem,
                          e.total_produtos, e.modalidade_frete, e.id_nota_fiscal
