       -- the highest product of a line of the K230 product's sheet that lists the carcass product's material as its substitute
       coalesce((select left(max(sp.codigo_produto), 60)
                   from tresk_pcp.ficha_tecnica_item fi
                   join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                   join tresk_ven.produto sp on sp.codigo_material = fi.codigo_material
                  where fi.id_ficha_tecnica = k.id_ficha_tecnica
                    and fs.codigo_material = c.codigo_material), ' ') cod_ins_subst,
