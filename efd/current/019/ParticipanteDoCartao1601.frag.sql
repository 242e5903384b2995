  select coalesce(eo.codigo_entidade,
                  (select ep.codigo_entidade from tresk_ven.entidade ep
                    where tresk.so_cnpj(ep.cpf_cnpj) = x.cnpj_pagamento
                    order by ep.id_entidade limit 1)) cod_part,
