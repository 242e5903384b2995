    -- the product must have a technical sheet
    join tresk_pcp.ficha_tecnica ft on ft.id_ficha_tecnica = p.id_ficha_tecnica
