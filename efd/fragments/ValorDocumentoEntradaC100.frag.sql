-- The document value of an entry: the note's total.
               e.valor_total valor_documento,
               e.forma_pagamento,
               case when e.origem in ('FE', 'ES', 'DS')
                    then case when sum(coalesce(e.total_item, 0))
                                   = e.valor_total
                              then e.valor_total
                              else e.total_produtos end
                    else e.valor_total
