-- The document value of an entry: the accounting total of a document with ICMS relief under a
-- special regime, else the note's total.
               case when bool_or(e.regime_especial) then max(e.contabil_documento) else e.valor_total end valor_documento,
               e.forma_pagamento,
               case when e.origem in ('FE', 'ES', 'DS')
                    then case when sum(coalesce(e.total_item, 0))
                                   = case when bool_or(e.regime_especial) then max(e.contabil_documento) else e.valor_total end
                              then case when bool_or(e.regime_especial) then max(e.contabil_documento) else e.valor_total end
                              else e.total_produtos end
                    else case when bool_or(e.regime_especial) then max(e.contabil_documento) else e.valor_total end
