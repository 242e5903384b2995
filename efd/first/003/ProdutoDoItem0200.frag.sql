-- The item's product, its material and the material's fiscal classification
    left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
    left join tresk_mat.material mt on mt.codigo_material = p.codigo_material
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = mt.id_classificacao_fiscal
