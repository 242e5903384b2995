-- The payment indicator of C100.
       case when t.sem_valores then ' ' else coalesce(cast(t.forma_pagamento as text), ' ') end ind_pgto,
