         -- the highest sheet material that lists the requisitioned material as substitute
         coalesce((select cast(max(fi.codigo_material) as text)
                     from tresk_pcp.ficha_tecnica ft
                     join tresk_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = ft.id_ficha_tecnica
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                    where ft.sequencial_produto = k.sequencial_produto
                      and fs.codigo_material = m.codigo_material), '0') cod_ins_subst,
