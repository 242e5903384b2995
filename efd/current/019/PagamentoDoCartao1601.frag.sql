         nullif(tresk.so_cnpj(fp.cnpj_pagamento), '') cnpj_pagamento,
