-- The coupons grouped without it.
            v.forma_pagamento, v.cpf_cnpj, v.origem, v.total_produtos, v.modalidade_frete, v.id_nota_fiscal, v.uf
