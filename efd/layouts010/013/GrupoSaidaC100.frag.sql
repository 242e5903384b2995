-- The grouping of C100 exit rows: on the document's columns.
                          s.data_emissao, s.data_saida_entrada, s.valor_total, s.forma_pagamento, s.origem,
                          s.total_produtos, s.modalidade_frete, s.id_nota_fiscal, s.uf) d) t
