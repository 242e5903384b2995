    -- the stock movement of the composed item, and the products of both materials
    join tresk_mat.conta_corrente_estoque c on c.sequencial_estoque = ic.sequencial_estoque
    join tresk_ven.produto po on po.codigo_material = ie.codigo_material
    join tresk_ven.produto pd on pd.codigo_material = ic.codigo_material
    join tresk_mat.material md on md.codigo_material = ic.codigo_material
