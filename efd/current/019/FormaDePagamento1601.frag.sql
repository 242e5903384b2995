    left join tresk_pdv.forma_pagamento fp on fp.id_forma_pagamento = r.id_forma_pagamento
