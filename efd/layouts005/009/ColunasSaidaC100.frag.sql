                       s.forma_pagamento,
                       sum(coalesce(s.total_item, 0)),
                       s.modalidade_frete,
