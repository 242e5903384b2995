         -- the highest product of a line of the K230 product's sheet that lists the material below as substitute
         coalesce((select max(ps.codigo_produto)
                     from tresk_pcp.ficha_tecnica ft
                     join tresk_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = ft.id_ficha_tecnica
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                    where ft.sequencial_produto = k.sequencial_produto
