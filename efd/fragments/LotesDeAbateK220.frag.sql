                 -- per slaughter-priced lot and day, the material that left, the one that came in and its quantity
                 max(case when c.operacao = 'S' then c.codigo_material end) material_ori,
                 max(case when c.operacao = 'E' then c.codigo_material end) material_dest,
                 sum(case when c.operacao = 'E' then c.quantidade else 0 end) qtde
            from tresk_mat.conta_corrente_estoque c
