-- The payment form, goods value and freight of C100 exits.
                       s.forma_pagamento,
                       case when s.tipo_documento = 0
                            then case when s.origem in ('FE', 'ES', 'DS')
                                      then case when sum(coalesce(s.total_item, 0)) = s.valor_total then s.valor_total
                                                else s.total_produtos end
                                      else s.valor_total end
                            else sum(coalesce(s.total_item, 0)) end,
                       case when coalesce(nullif(trim(s.modelo), ''), '65') = '65' then '9'
--#include FreteSaidaC100
