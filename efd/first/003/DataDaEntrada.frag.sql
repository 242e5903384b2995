-- An entry falls in the period by the later of its entry and issue dates
     and n.data_saida_entrada is not null
     and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
         between cast(:data_inicial as date) and cast(:data_final as date)
