-- The inventory list saved for the company, period and base date (with ultimo_processamento 'S').
    from tresk_fis.inventario_efd i
   where cast(:ultimo_processamento as text) = 'S'
     and i.empresa = cast(:empresa as text)
     and i.data_inicial = cast(:data_inicial as date)
     and i.data_final = cast(:data_final as date)
     and i.data_base = cast(:data_base as date)
