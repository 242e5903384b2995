                       e.forma_pagamento,
