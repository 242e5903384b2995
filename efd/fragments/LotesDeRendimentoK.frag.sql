   -- normal production lots of slaughter yield, not cancelled before they were made
   where le.especie_movimento = 'PRD'
     and pl.origem = 'M' and pl.rendimento = 1
     and (le.data_cancelamento is null or le.data_cancelamento > le.data_producao)
