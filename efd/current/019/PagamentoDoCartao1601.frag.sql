         nullif(tresk.so_numero(fp.cnpj_pagamento), '') cnpj_pagamento,
