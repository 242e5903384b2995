-- The payment form of C100 entries.
                       e.forma_pagamento,
