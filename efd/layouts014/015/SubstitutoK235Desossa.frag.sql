         -- the highest product of a sheet line that lists the weighed product's material as its substitute
         coalesce((select max(sp.codigo_produto)
                     from tresk_pcp.ficha_tecnica_item fi
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto sp on sp.codigo_material = fi.codigo_material
                    where fi.id_ficha_tecnica = ft.id_ficha_tecnica
                      and fs.codigo_material = w.codigo_material), '0') cod_ins_subst,
