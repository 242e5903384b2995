-- The item's product and the material of the product or of the item
    left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
    left join tresk_mat.material mp on mp.codigo_material = p.codigo_material
    left join tresk_mat.material mi on mi.codigo_material = i.codigo_material
    cross join lateral (select coalesce(mp.codigo_unidade_medida, mi.codigo_unidade_medida) u) nvl_unid
