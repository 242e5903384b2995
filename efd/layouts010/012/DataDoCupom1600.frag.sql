   and cast(c.data_emissao as date) between :data_inicial and :data_final
