-- The grouping of C100 entry rows: on the document's columns.
                          e.data_emissao, e.data_saida_entrada, e.valor_total, e.forma_pagamento, e.origem,
                          e.total_produtos, e.modalidade_frete, e.id_nota_fiscal, e.uf
