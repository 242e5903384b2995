    -- the rows stored for the company, period and base date
    from tresk_fis.inventario_efd i
   where :ultimo_processamento = 'S'
     and i.empresa = :empresa
     and i.data_inicial = :data_inicial
     and i.data_final = :data_final
     and i.data_base = :data_base
