   and c.data_emissao >= :data_inicial
   and c.data_emissao <= cast(:data_final as date) + interval '86399.136 seconds'
