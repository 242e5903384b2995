    -- the K230 product must have a technical sheet
    join tresk_pcp.ficha_tecnica ft on ft.id_ficha_tecnica = k.id_ficha_tecnica
