    -- (after the join of the item's order o, whose joint filter is the reader's)
    join tresk_ven.produto p on p.sequencial_produto = it.sequencial_produto
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and c.operacao = 'E'
     and c.data_saldo between cast(:data_inicial as date) and cast(:data_final as date)
     and o.origem = 'M'
