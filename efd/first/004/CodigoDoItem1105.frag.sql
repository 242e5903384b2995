       -- the item codes are those record 0200 lists
       case when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                 then case when i.codigo_produto like 'M%' then i.codigo_produto
                           else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
            when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then p.codigo_produto
            else coalesce(p.codigo_produto, i.codigo_produto || '-' || i.id_item_nota) end cod_item
